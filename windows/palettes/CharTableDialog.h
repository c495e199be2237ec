#pragma once
// frmCharSave: the table file dialog, in open mode or (enlarged) in save mode.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class Palettes;
class FileList;
class FileDialogFlow;
enum class DialogOpener;

class CharTableDialog : public QWidget {
    Q_OBJECT
public:
    explicit CharTableDialog(Palettes &palettes, QWidget *parent = nullptr);

    // Captions, enabling and size for an opener; never shrinks a dialog that save mode enlarged.
    void prepare(DialogOpener opener);

    void save();
    void open();
    void remove();
    void makeNew();

    QLabel *Label2 = nullptr;
    FileList *File1 = nullptr;
    QFrame *panel = nullptr;
    QPushButton *Command1 = nullptr; // Open
    QPushButton *Command6 = nullptr; // New
    QPushButton *Command2 = nullptr; // Save
    QPushButton *Command3 = nullptr; // Delete
    QPushButton *Command4 = nullptr; // Help
    QPushButton *Command5 = nullptr; // Close
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;

private:
    void applyLanguage();
    void help();
    QString selectedPath() const;
    Palettes &p_;
    FileDialogFlow *flow_ = nullptr;
    bool enlarged_ = false;
};

} // namespace tess
