#include "windows/viewer/TextFileDialog.h"

#include "storage/AtomicFile.h"
#include "storage/Names.h"
#include "windows/common/FileDialogFlow.h"
#include "windows/common/FileList.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Window.h"
#include "storage/TextFile.h"
#include "windows/viewer/TextViewerWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace tess {

namespace {
constexpr double kOpenHeight = 2730;
constexpr double kSaveHeight = 3390;
constexpr double kWidth = 7065;

void Rule(QWidget *parent, const char *name, const QRect &r, const QColor &colour)
{
    MakeLine(parent, name, colour)->setGeometry(r);
}
} // namespace

TextFileDialog::TextFileDialog(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName(QString::fromLatin1(kName));
    buildControls();
    const Twips &t = session_.twips;
    setFixedSize(t.toPxX(kWidth), t.toPxY(kOpenHeight));
    CentreAtLoad(this, 2, size()); // the Open-mode size, also when it loads for saving
    File1->setFolder(session_.paths.TextFolder);
}

void TextFileDialog::buildControls()
{
    const Twips &t = session_.twips;
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    PlaceTwips(File1, t, 120, 120, 5355, 2535);

    auto button = [&](QPushButton *&b, const char *name, double y, double h) {
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, t, 5760, y, 1095, h);
    };
    button(Command7, "Command7", 240, 375);
    button(Command6, "Command6", 720, 375);
    button(Command3, "Command3", 1320, 375);
    button(Command2, "Command2", 1800, 375);

    Check1 = new QCheckBox(QStringLiteral("Top"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(Check1, t, 5880, 2280, 735, 255);

    Label1 = new QLabel(QStringLiteral("Save Filename:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(DesignFont(kArial, 8.25, true));
    PlaceTwips(Label1, t, 240, 2760, 1455, 255);
    Label1->hide();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(DesignFont(kMsGothic, 11.25));
    PlaceTwips(Text1, t, 120, 3000, 5355, 330);

    Command5 = new QPushButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    PlaceTwips(Command5, t, 5760, 3000, 1095, 350);

    const QColor grey(128, 128, 128);
    Rule(this, "Line1", QRect(t.toPxX(5640), t.toPxY(120), 1, t.toPxY(2520)), grey);
    Rule(this, "Line2", QRect(t.toPxX(5640), t.toPxY(120), t.toPxX(1320), 1), grey);
    Rule(this, "Line3", QRect(t.toPxX(6960), t.toPxY(120), 1, t.toPxY(2520)), Qt::white);
    Rule(this, "Line4", QRect(t.toPxX(5640), t.toPxY(2640), t.toPxX(1330), 1), Qt::white);

    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        // In Save mode a double-click only picks the name: opening would replace the
        // text the user is about to save.
        if (mode_ == DialogMode::Open && !File1->selectedName().isEmpty())
            openFile();
    });
    connect(Command7, &QPushButton::clicked, this, &TextFileDialog::openFile);
    connect(Command5, &QPushButton::clicked, this, &TextFileDialog::saveFile);
    connect(Command6, &QPushButton::clicked, this, &TextFileDialog::deleteFile);
    connect(Command3, &QPushButton::clicked, this, [this] { RequestHelp(session_, this, help::Viewer); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { TopCheck(this, on); });
    flow_ = new FileDialogFlow(session_, this, File1, Text1, Command7, Command5);
    flow_->escapePresses(Command2);
    InstallHelpKey(session_, this, help::Viewer, {{Command3, help::ViewerHelpButton}});
}

void TextFileDialog::setMode(DialogMode mode)
{
    mode_ = mode;
    const Twips &t = session_.twips;
    // Only the height changes: the dialog keeps the place it was centred at.
    setFixedSize(t.toPxX(kWidth), t.toPxY(mode == DialogMode::Save ? kSaveHeight : kOpenHeight));
    Label1->setVisible(mode == DialogMode::Save);
    Command7->setEnabled(mode == DialogMode::Open);
    Command5->setEnabled(mode == DialogMode::Save);
    setCaptions();
    flow_->setMode(mode);
    if (mode == DialogMode::Save)
        flow_->focusNameBox();
    else
        flow_->focusList();
}

void TextFileDialog::setCaptions()
{
    const bool ja = session_.modes.japanese();
    const bool save = mode_ == DialogMode::Save;
    if (ja)
        setWindowTitle(save ? QStringLiteral("テキストファイルの保存") : QStringLiteral("テキストファイルを開く"));
    else
        setWindowTitle(save ? QStringLiteral("Save Text file") : QStringLiteral("Open Text file"));
    Command7->setText(ja ? QStringLiteral("開 く(&O)") : QStringLiteral("&Open"));
    Command6->setText(ja ? QStringLiteral("削 除(&D)") : QStringLiteral("&Delete"));
    Command3->setText(ja ? QStringLiteral("ヘルプ(&H)") : QStringLiteral("&Help"));
    Command2->setText(ja ? QStringLiteral("閉じる(&C)") : QStringLiteral("&Close"));
    Command5->setText(ja ? QStringLiteral("保 存(&S)") : QStringLiteral("&Save"));
    if (ja) {
        const QFont f = DesignFont(kMsGothic, 10);
        for (QPushButton *b : {Command7, Command6, Command3, Command2, Command5})
            b->setFont(f);
    } else {
        const QFont f = DesignFont(kArial, 8.25, true);
        for (QPushButton *b : {Command7, Command6, Command3, Command2})
            b->setFont(f);
        Command5->setFont(DesignFont(kArial, 9.75, true));
    }
}

TextViewerWindow *TextFileDialog::viewerOrSay() { return flow_->need(FindViewer(session_), windowTitle(), text::NoViewer); }

void TextFileDialog::openFile()
{
    const QString name = File1->selectedName();
    if (name.isEmpty())
        return;
    TextViewerWindow *viewer = viewerOrSay();
    if (!viewer)
        return;
    // A file that cannot be read (gone since the list was filled, no rights) leaves the
    // viewer's text alone: replacing it with nothing would lose the user's unsaved work.
    const FileBytes file = ReadRegularFile(JoinName(session_.paths.TextFolder, name), kLargestTextFile);
    if (!file.ok()) {
        flow_->warn(windowTitle(), text::ReadFailed(name));
        return;
    }
    viewer->setText(textfile::Decode(file.bytes));
    flow_->closeIfAuto();
}

void TextFileDialog::saveFile()
{
    if (flow_->refuseEmptyName(QStringLiteral("Design のテキストファイル保存"),
                               QStringLiteral("保存するファイル名を入力してください")))
        return;
    TextViewerWindow *viewer = viewerOrSay();
    if (!viewer || flow_->refuseBadName(windowTitle()))
        return;
    const QString name = Text1->text();
    const QString path = JoinName(session_.paths.TextFolder, name);
    // A whole file of the text folder goes through here: encoded in one pass from the
    // document and written as it is encoded, beside the file it is to replace, which is left
    // alone until the question is answered. Only a text that cannot be stored is put in its
    // CR LF form to say where.
    TemporaryFile file(path);
    if (textfile::WriteDocument(viewer->textBox()->document()->toRawText(), file) ==
        textfile::DocumentWrite::Unencodable) {
        const QString text = viewer->text();
        cp932::Unencodable bad;
        QByteArray bytes;
        if (!textfile::Encode(text, bytes, &bad)) {
            flow_->warn(windowTitle(), textfile::UnencodableMessage(text, bad));
            return;
        }
        // The two encoders disagree only should one be wrong: the plain one decides. A
        // failed write shows at the flush below.
        (void)file.write(bytes);
    }
    if (!flow_->confirmOverwrite(path))
        return;
    if (!file.flush() || !file.commit()) {
        flow_->warn(windowTitle(), text::SaveFailed(name));
        return;
    }
    RemoveStaleTemporaries(path);
    flow_->refresh();
    flow_->closeIfAuto();
}

void TextFileDialog::deleteFile() { flow_->deleteSelected(session_.paths.TextFolder); }

static TextFileDialog *ShowInMode(Session &session, DialogMode mode)
{
    auto *d = session.registry.obtain<TextFileDialog>(QString::fromLatin1(TextFileDialog::kName),
                                                      [&session] { return new TextFileDialog(session); });
    d->setMode(mode);
    BringForward(d);
    return d;
}

TextFileDialog *OpenForReading(Session &session) { return ShowInMode(session, DialogMode::Open); }
TextFileDialog *OpenForSaving(Session &session) { return ShowInMode(session, DialogMode::Save); }

} // namespace tess
