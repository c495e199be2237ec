#pragma once
// The Design as a web page: its text in a fixed-pitch font, each block's colour behind it.
#include "model/Design.h"

#include <QByteArray>
#include <QString>

namespace tess {

// A UTF-8 page whose one pre element holds the Design's text, a line per row, each run of
// blocks of one colour one span with that colour as its background. The Design must pass
// the block check, so that each line is the line View gives. title names the page.
QByteArray DesignHtml(const Design &design, const QString &title);

// The fonts the page asks for, in order: the ones its text lines up in on Windows, then the
// free Japanese ones.
extern const char *const kHtmlFontStack;

} // namespace tess
