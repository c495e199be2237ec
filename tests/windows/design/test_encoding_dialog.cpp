// The encoding choice of an import: each choice shows the first lines as it reads them.
#include "windows/design/EncodingDialog.h"

#include "model/Cp932.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(EncodingDialogTest, EachChoiceShowsTheTextAsItReadsIt)
{
    // Half-width katakana in Shift_JIS that is valid UTF-8 too, then a kanji that is not.
    const QByteArray katakana("\x20\x2A\x20\xCE\xBC\x20\x2A\x20\xD0\xBD");
    // The bytes CE BC and D0 BD are one letter each in UTF-8 but two half-width katakana each in
    // Shift_JIS. Auto settles on UTF-8, and the verdict has to say that other readings are
    // possible. The last argument chooses Japanese or English captions.
    EncodingDialog dialog(nullptr, katakana, TextEncoding::Auto, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字コードの選択"));
    QStringList items;
    for (int i = 0; i < dialog.cboEncoding->count(); ++i)
        items << dialog.cboEncoding->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("自動"), QStringLiteral("UTF-8"), QStringLiteral("Shift_JIS"),
                                  QStringLiteral("EUC-JP"), QStringLiteral("UTF-16")}));
    EXPECT_EQ(dialog.txtPreview->toPlainText(), QStringLiteral(" * μ * н"));
    EXPECT_EQ(dialog.lblVerdict->text(),
              QStringLiteral("UTF-8 として読みます．ほかの文字コードとしても読めるテキストです"));

    // Index 2 is Shift_JIS in the list above. Changing the box alone must refresh preview and
    // verdict.
    dialog.cboEncoding->setCurrentIndex(2);
    EXPECT_EQ(dialog.encoding(), TextEncoding::ShiftJis);
    EXPECT_EQ(dialog.txtPreview->toPlainText(), QStringLiteral(" * ﾎｼ * ﾐｽ"));
    EXPECT_EQ(dialog.lblVerdict->text(), QStringLiteral("Shift_JIS"));

    EncodingDialog kanji(nullptr, QByteArray("ab\r\n\x8A\xBF\x8E\x9A"), TextEncoding::Utf8, false);
    EXPECT_EQ(kanji.windowTitle(), QStringLiteral("Choose Encoding"));
    EXPECT_EQ(kanji.cboEncoding->itemText(0), QStringLiteral("Auto"));
    EXPECT_EQ(kanji.encoding(), TextEncoding::Utf8);
    EXPECT_EQ(kanji.lblVerdict->text(),
              QStringLiteral("2 行目 1 バイト目: バイト 8A は UTF-8 として読めません．デザインを作成できませんでした"));
    kanji.setEncoding(TextEncoding::ShiftJis);
    EXPECT_EQ(kanji.txtPreview->toPlainText(), QStringLiteral("ab\n漢字"));
}

TEST(EncodingDialogTest, ThePreviewShowsTheFirstLinesOnly)
{
    QByteArray many;
    for (int i = 0; i < 40; ++i)
        many += QByteArray::number(i) + "\r\n";
    EncodingDialog dialog(nullptr, many, TextEncoding::Auto, true);
    // Skipping empty parts drops the piece after a final line break, which would otherwise count
    // as a line.
    const QStringList lines = dialog.txtPreview->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // Stops here on a wrong count, because first() and last() need a list that is not empty.
    ASSERT_EQ(lines.size(), EncodingDialog::kPreviewLines);
    EXPECT_EQ(lines.first(), QStringLiteral("0"));
    EXPECT_EQ(lines.last(), QString::number(EncodingDialog::kPreviewLines - 1));
}

} // namespace
} // namespace tess
