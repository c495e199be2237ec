// Inputs that fuzzing found to break the CP932 codec's promises.
#include "model/Cp932.h"

#include <gtest/gtest.h>

using namespace tess;

TEST(Cp932FuzzCases, ALoneSurrogateIsRefusedNotWrittenAsQuestionMark)
{
    // fuzz_cp932 input 42 DE 38 00 FF DE read as UTF-16: U+DE42, '8', U+DEFF.
    const QString text = QString(QChar(0xDE42)) + QChar(u'8') + QChar(0xDEFF);
    ASSERT_TRUE(cp932::FindUnencodable(text).has_value());
    QByteArray out;
    cp932::Unencodable bad;
    EXPECT_FALSE(cp932::Encode(text, out, &bad)) << "encoded as " << out.toHex(' ').toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(bad.position, 0);
}
