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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <optional>

namespace tess {

namespace {
constexpr double kOpenHeight = 2730;
constexpr double kSaveHeight = 3390;
constexpr double kWidth = 7065;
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
    KeepAbovePalettes(this);
    File1->setFolder(session_.paths.TextFolder);
}

void TextFileDialog::buildControls()
{
    const Twips &t = session_.twips;
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    PlaceTwips(File1, t, 120, 120, 5355, 2535);

    // Buttons at 5760 across, 1095 x 375, captioned by setCaptions; the Top box at (5880,
    // 2280); the frame's corners.
    Check1 = MakeButtonColumn(this, t, {5760, 1095, 375, 5880, 2280, 5640, 120, 6960, 2640},
                              {{&Command7, "Command7", 240},
                               {&Command6, "Command6", 720},
                               {&Command3, "Command3", 1320},
                               {&Command2, "Command2", 1800}});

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

    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        // In Save mode a double-click only picks the name: opening would replace the
        // text the user is about to save.
        if (flow_->mode() == DialogMode::Open && !File1->selectedName().isEmpty())
            openFile();
    });
    connect(Command7, &QPushButton::clicked, this, &TextFileDialog::openFile);
    connect(Command5, &QPushButton::clicked, this, &TextFileDialog::saveFile);
    connect(Command6, &QPushButton::clicked, this, &TextFileDialog::deleteFile);
    connect(Command3, &QPushButton::clicked, this, [this] { RequestHelp(session_, this, help::Viewer); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    flow_ = new FileDialogFlow(session_, this, File1, Text1, Command7, Command5);
    flow_->escapePresses(Command2);
    InstallHelpKey(session_, this, help::Viewer, {{Command3, help::ViewerHelpButton}});
}

DialogMode TextFileDialog::mode() const { return flow_->mode(); }

void TextFileDialog::setMode(DialogMode mode)
{
    flow_->setMode(mode);
    const Twips &t = session_.twips;
    // Only the height changes: the dialog keeps the place it was centred at.
    setFixedSize(t.toPxX(kWidth), t.toPxY(mode == DialogMode::Save ? kSaveHeight : kOpenHeight));
    Label1->setVisible(mode == DialogMode::Save);
    Command7->setEnabled(mode == DialogMode::Open);
    Command5->setEnabled(mode == DialogMode::Save);
    setCaptions();
    if (mode == DialogMode::Save)
        flow_->focusNameBox();
    else
        flow_->focusList();
}

void TextFileDialog::setCaptions()
{
    const bool ja = session_.modes.japanese();
    const bool save = flow_->mode() == DialogMode::Save;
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
    TextViewerWindow *viewer = nullptr;
    std::optional<TemporaryFile> file;
    SaveSteps steps{QStringLiteral("Design のテキストファイル保存"), QStringLiteral("保存するファイル名を入力してください"),
                    windowTitle(), session_.paths.TextFolder};
    steps.ready = [&] { return (viewer = viewerOrSay()) != nullptr; };
    // A whole file of the text folder goes through here: encoded in one pass from the
    // document and written as it is encoded, beside the file it is to replace, which is left
    // alone until the question is answered. Only a text that cannot be stored is put in its
    // CR LF form to say where.
    steps.prepare = [&](const QString &, const QString &path) {
        file.emplace(path);
        if (textfile::WriteDocument(viewer->textBox()->document()->toRawText(), *file) !=
            textfile::DocumentWrite::Unencodable)
            return true;
        const QString text = viewer->text();
        cp932::Unencodable bad;
        QByteArray bytes;
        if (!textfile::Encode(text, bytes, &bad)) {
            flow_->warn(windowTitle(), textfile::UnencodableMessage(text, bad));
            return false;
        }
        // The two encoders disagree only should one be wrong: the plain one decides. A
        // failed write shows at the flush below.
        (void)file->write(bytes);
        return true;
    };
    flow_->save(steps, [&](const QString &path) {
        if (!file->flush() || !file->commit())
            return WriteOutcome::Failed;
        RemoveStaleTemporaries(path);
        return WriteOutcome::Written;
    });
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
