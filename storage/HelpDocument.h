#pragma once
// The help document: an HTML file of <section> topics, each
//   <section id="3000" lang="en" data-keywords="design; canvas">...</section>
// The id is the number a window asks for (or a name such as "contents"); lang says which
// language the topic is written in ("ja", "en", or none for a topic that serves both);
// data-keywords lists the words of the keyword index, each ";" ending one, however written.
#include <QString>
#include <QStringList>

#include <vector>

namespace tess {

struct HelpTopic {
    QString id;
    QString lang;      // "ja", "en", ... lower case; empty when the section has none
    QString title;     // the plain text of its first heading, or the id when it has none
    QStringList keywords;
    QString html;      // the section's inner HTML, exactly as it stands in the document
};

inline const QString kContentsTopic = QStringLiteral("contents");
inline const QString kUsingHelpTopic = QStringLiteral("using");

// The topics of a help document in document order, read in one pass, so that a damaged
// document costs no more than a sound one of the same size. What is damaged is read as far
// as it goes: a section that is never closed ends where the next one begins (or at the end
// of the body); an opening tag that never ends ends the document. A section without an id
// is skipped, and of two sections with the same id and lang the first wins. Text outside
// sections is ignored.
std::vector<HelpTopic> ParseHelpDocument(const QString &html);

// The text a reader sees in a piece of HTML: tags dropped (a tag that is not inline counts
// as a space), the common entities decoded, white space simplified. One pass.
QString HelpPlainText(const QString &html);

} // namespace tess
