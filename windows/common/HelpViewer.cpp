#include "windows/common/HelpViewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tess {

namespace {

QString escaped(const QString &s) { return s.toHtmlEscaped(); }

// Role of a keyword list item that holds the topic it leads to.
constexpr int kTopicRole = Qt::UserRole + 1;

} // namespace

HelpViewer::HelpViewer(const QString &documentPath, QWidget *parent) : QWidget(parent, Qt::Window), path_(documentPath)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("Tesseram ヘルプ"));

    cmdContents = new QPushButton(QStringLiteral("目次(&C)"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    cmdIndex = new QPushButton(QStringLiteral("キーワード(&K)"), this);
    cmdIndex->setObjectName(QStringLiteral("cmdIndex"));
    cmdBack = new QPushButton(QStringLiteral("戻る(&B)"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdUsing = new QPushButton(QStringLiteral("ヘルプの使い方(&U)"), this);
    cmdUsing->setObjectName(QStringLiteral("cmdUsing"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdIndex);
    buttons->addWidget(cmdBack);
    buttons->addStretch();
    buttons->addWidget(cmdUsing);

    txtTopic = new QTextBrowser(this);
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    txtTopic->setOpenLinks(false);

    auto *indexPage = new QWidget(this);
    txtKeyword = new QLineEdit(indexPage);
    txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    txtKeyword->setPlaceholderText(QStringLiteral("探したい語を入力してください"));
    lstKeywords = new QListWidget(indexPage);
    lstKeywords->setObjectName(QStringLiteral("lstKeywords"));
    cmdShow = new QPushButton(QStringLiteral("表示(&D)"), indexPage);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(new QLabel(QStringLiteral("キーワード:"), indexPage));
    indexLayout->addWidget(txtKeyword);
    indexLayout->addWidget(lstKeywords, 1);
    indexLayout->addWidget(cmdShow, 0, Qt::AlignRight);

    stkPages = new QStackedWidget(this);
    stkPages->setObjectName(QStringLiteral("stkPages"));
    stkPages->addWidget(txtTopic);
    stkPages->addWidget(indexPage);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(stkPages, 1);

    connect(cmdContents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(cmdIndex, &QPushButton::clicked, this, &HelpViewer::showKeywordIndex);
    connect(cmdUsing, &QPushButton::clicked, this, &HelpViewer::showUsingHelp);
    connect(cmdBack, &QPushButton::clicked, this, &HelpViewer::back);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(txtKeyword, &QLineEdit::textChanged, this, &HelpViewer::filterKeywords);
    connect(txtKeyword, &QLineEdit::returnPressed, this, &HelpViewer::openSelectedKeyword);
    connect(lstKeywords, &QListWidget::itemActivated, this, &HelpViewer::openSelectedKeyword);
    connect(cmdShow, &QPushButton::clicked, this, &HelpViewer::openSelectedKeyword);

    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        topics_ = ParseHelpDocument(QString::fromUtf8(file.readAll()));
        loaded_ = !topics_.empty();
    }

    // Every keyword once per topic, sorted the way a reader looks them up.
    struct Entry {
        QString keyword;
        QString topic;
        QString title;
    };
    std::vector<Entry> entries;
    for (const HelpTopic &t : topics_)
        for (const QString &k : t.keywords)
            entries.push_back({k, t.id, t.title});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
    for (const Entry &e : entries) {
        auto *item = new QListWidgetItem(e.keyword + QStringLiteral("  —  ") + e.title, lstKeywords);
        item->setData(kTopicRole, e.topic);
        item->setData(Qt::UserRole, e.keyword);
    }
    cmdBack->setEnabled(false);
}

void HelpViewer::showTopic(const QString &id) { display(id, true); }

void HelpViewer::display(const QString &id, bool remember)
{
    if (!loaded_) {
        showMessage(QString::fromLatin1(kMissingDocument),
                    QStringLiteral("<h2>ヘルプファイルを読み込めません</h2>"
                                   "<p>ヘルプファイル <b>%1</b> が見つからないか、トピックがありません。</p>"
                                   "<p>The help document could not be read. Tesseram goes on working; "
                                   "put TESSERAM.HLP beside the program to get help.</p>")
                        .arg(escaped(path_)));
        return;
    }
    const auto it = std::find_if(topics_.begin(), topics_.end(), [&](const HelpTopic &t) { return t.id == id; });
    if (it == topics_.end()) {
        showMessage(QString::fromLatin1(kMissingTopic),
                    QStringLiteral("<h2>トピックが見つかりません</h2>"
                                   "<p>ヘルプファイルに番号 %1 のトピックはありません。</p>"
                                   "<p><a href=\"#%2\">目次へ</a></p>")
                        .arg(escaped(id), kContentsTopic));
        return;
    }
    if (remember && !shows_.isEmpty() && shows_ != id)
        history_ << shows_;
    shows_ = id;
    txtTopic->setHtml(it->html);
    stkPages->setCurrentWidget(txtTopic);
    setWindowTitle(QStringLiteral("Tesseram ヘルプ - ") + it->title);
    cmdBack->setEnabled(!history_.isEmpty());
}

void HelpViewer::showMessage(const QString &page, const QString &html)
{
    if (!shows_.isEmpty() && shows_ != page)
        history_ << shows_;
    shows_ = page;
    txtTopic->setHtml(html);
    stkPages->setCurrentWidget(txtTopic);
    setWindowTitle(QStringLiteral("Tesseram ヘルプ"));
    cmdBack->setEnabled(!history_.isEmpty());
}

void HelpViewer::showKeywordIndex()
{
    if (!loaded_) {
        display(QString(), true);
        return;
    }
    if (!shows_.isEmpty() && shows_ != QLatin1String(kIndexPage))
        history_ << shows_;
    shows_ = QString::fromLatin1(kIndexPage);
    txtKeyword->clear();
    filterKeywords(QString());
    stkPages->setCurrentIndex(1);
    setWindowTitle(QStringLiteral("Tesseram ヘルプ - キーワード"));
    cmdBack->setEnabled(!history_.isEmpty());
    txtKeyword->setFocus();
}

void HelpViewer::filterKeywords(const QString &typed)
{
    const QString want = typed.trimmed();
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < lstKeywords->count(); ++i) {
        QListWidgetItem *item = lstKeywords->item(i);
        const bool match = want.isEmpty() || item->data(Qt::UserRole).toString().contains(want, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    lstKeywords->setCurrentItem(first);
}

void HelpViewer::openSelectedKeyword()
{
    QListWidgetItem *item = lstKeywords->currentItem();
    if (item && !item->isHidden())
        showTopic(item->data(kTopicRole).toString());
}

void HelpViewer::followLink(const QUrl &url)
{
    const QString id = url.fragment();
    if (id == QLatin1String(kIndexPage))
        showKeywordIndex();
    else if (!id.isEmpty())
        showTopic(id);
}

void HelpViewer::back()
{
    if (history_.isEmpty())
        return;
    const QString id = history_.takeLast();
    shows_.clear();
    if (id == QLatin1String(kIndexPage))
        showKeywordIndex();
    else
        display(id, false);
    cmdBack->setEnabled(!history_.isEmpty());
}

} // namespace tess
