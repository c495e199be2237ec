#pragma once
// The viewer's text box: a plain text box that can overwrite by CP932 bytes (Insert toggles
// it), knows each line's length in bytes, and marks in a margin the lines whose length is
// not the picture's width. Lengths are counted per line when a line changes or is shown,
// never for the whole text on a key.
#include <QPlainTextEdit>

namespace tess {

class ViewerTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ViewerTextBox(QWidget *parent = nullptr);

    bool overwriting() const { return overwriting_; }
    void setOverwriting(bool on);

    // Replaces the selection (insert mode, or text selected) or overwrites at the caret
    // by bytes ("\n" line ends), as one undo step.
    void typeText(const QString &boxText);

    // The bytes of a line, counted once and kept until the line changes.
    int lineBytes(const QTextBlock &block) const;
    // The width every line should have: set when the text is a Design's (its XSize), or
    // -1 to take the first line's length.
    void setExpectedBytes(int bytes);
    int expectedBytes() const;
    // Whether the line is marked in the margin.
    bool marked(const QTextBlock &block) const;
    // The margin's width in pixels.
    int marginWidth() const;

signals:
    void overwritingChanged(bool on);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ViewerMargin;
    void paintMargin(QPaintEvent *event);
    void forgetLengths(int position, int removed, int added);

    QWidget *margin_ = nullptr;
    bool overwriting_ = false;
    int expected_ = -1;
};

} // namespace tess
