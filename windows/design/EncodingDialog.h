#pragma once
// The choice of encoding for a text that comes in as a Design, with the first lines as
// each choice reads them.
#include "model/TextDecoding.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace tess {
class Session;

class EncodingDialog : public QDialog {
public:
    static constexpr const char *kName = "frmEncoding";
    // The lines of the preview: enough to tell mojibake from a picture.
    static constexpr int kPreviewLines = 12;

    // With a session, F1 opens the help on bringing text in.
    EncodingDialog(QWidget *parent, const QByteArray &bytes, TextEncoding initial, bool japanese,
                   Session *session = nullptr);

    TextEncoding encoding() const;
    void setEncoding(TextEncoding e);

    QComboBox *cboEncoding = nullptr;
    QPlainTextEdit *txtPreview = nullptr;
    QLabel *lblVerdict = nullptr;

private:
    void showPreview();

    QByteArray bytes_;
    bool japanese_;
};

// Shows the dialog; the encoding chosen, or nothing when the user cancelled.
std::optional<TextEncoding> ChooseEncoding(QWidget *parent, const QByteArray &bytes, TextEncoding initial,
                                           bool japanese, Session *session = nullptr);

} // namespace tess
