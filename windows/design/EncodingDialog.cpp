/*
 * Lets the user pick how a byte array is decoded, showing the first lines and a verdict for the
 * current choice. The combo box itself holds the choice: its item data carry the enum value, and
 * encoding() reads it back from there. A change of index runs showPreview(), which decodes bytes_
 * again and refills the preview and the verdict. ChooseEncoding() wraps this in a modal run and
 * hands the choice back only on OK.
 */
#include "windows/design/EncodingDialog.h"

#include "model/LineEnds.h"
#include "model/TextImport.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tess {

namespace {

const TextEncoding kChoices[] = {TextEncoding::Auto, TextEncoding::Utf8, TextEncoding::ShiftJis, TextEncoding::EucJp,
                                 TextEncoding::Utf16};

QString ChoiceCaption(TextEncoding e, bool japanese)
{
    if (e == TextEncoding::Auto)
        return japanese ? QStringLiteral("自動") : QStringLiteral("Auto");
    return EncodingName(e);
}

QString FirstLines(const QString &text, int n)
{
    // at is the start of the next line, or -1 once the line feeds run out, and then the whole text
    // is kept. With n = 2, "a\nb\nc" takes at from 0 to 2 to 4, and left(4) gives "a\nb\n".
    qsizetype at = 0;
    for (int k = 0; k < n && at >= 0; ++k) {
        at = text.indexOf(u'\n', at);
        if (at >= 0)
            ++at;
    }
    const QString head = at < 0 ? text : text.left(at);
    return LfLineEnds(head);
}

} // namespace

EncodingDialog::EncodingDialog(QWidget *parent, const QByteArray &bytes, TextEncoding initial, bool japanese,
                               Session *session)
    : QDialog(parent), bytes_(bytes), japanese_(japanese)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(japanese ? QStringLiteral("文字コードの選択") : QStringLiteral("Choose Encoding"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(japanese ? QStringLiteral("文字コード(&E):") : QStringLiteral("&Encoding:"), this);
    cboEncoding = new QComboBox(this);
    cboEncoding->setObjectName(QStringLiteral("cboEncoding"));
    for (const TextEncoding e : kChoices)
        cboEncoding->addItem(ChoiceCaption(e, japanese), int(e));
    label->setBuddy(cboEncoding);
    txtPreview = new QPlainTextEdit(this);
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setReadOnly(true);
    txtPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview->setFont(DesignFont(kMsGothic, 12));
    txtPreview->setAccessibleName(japanese ? QStringLiteral("プレビュー") : QStringLiteral("Preview"));
    txtPreview->setMinimumSize(560, 260);
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    lblVerdict->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(japanese ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"));
    layout->addWidget(label);
    layout->addWidget(cboEncoding);
    layout->addWidget(txtPreview, 1);
    layout->addWidget(lblVerdict);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cboEncoding, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { showPreview(); });
    // The first item added is already current, so an initial Auto changes no index and sends no
    // signal. The explicit showPreview() below fills the preview in that case.
    setEncoding(initial);
    showPreview();
    cboEncoding->setFocus();
    if (session)
        InstallHelpKey(*session, this, help::Exchange);
}

TextEncoding EncodingDialog::encoding() const { return TextEncoding(cboEncoding->currentData().toInt()); }

// The value has to be one of kChoices: findData() gives -1 for another, which leaves the box with
// no current item for encoding() to read.
void EncodingDialog::setEncoding(TextEncoding e) { cboEncoding->setCurrentIndex(cboEncoding->findData(int(e))); }

void EncodingDialog::showPreview()
{
    const DecodedText d = DecodeText(bytes_, encoding());
    txtPreview->setPlainText(FirstLines(d.text, kPreviewLines));
    QString verdict;
    // An unreadable text takes its verdict from the import code, so the dialog gives the same
    // message as the import does. For Auto the verdict names the encoding that the decoder settled
    // on.
    if (!d.readable())
        verdict = ImportDecoded(bytes_, d, {}).message();
    else if (encoding() == TextEncoding::Auto)
        verdict = japanese_ ? QStringLiteral("%1 として読みます").arg(d.encodingName())
                            : QStringLiteral("Read as %1").arg(d.encodingName());
    else
        verdict = d.encodingName();
    // Readable but not sure: the note is appended to the verdict set above, so it comes after the
    // encoding's name.
    if (d.readable() && !d.sure)
        verdict += japanese_ ? QStringLiteral("．ほかの文字コードとしても読めるテキストです")
                             : QStringLiteral("; the text reads in another encoding too");
    lblVerdict->setText(verdict);
}

std::optional<TextEncoding> ChooseEncoding(QWidget *parent, const QByteArray &bytes, TextEncoding initial,
                                           bool japanese, Session *session)
{
    EncodingDialog dialog(parent, bytes, initial, japanese, session);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.encoding();
}

} // namespace tess
