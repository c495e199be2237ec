#include "windows/common/HelpViewer.h"

#include "windows/common/Window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tess {

namespace {

QString escaped(const QString &s) { return s.toHtmlEscaped(); }

// What a search or a keyword compares: half-width katakana and full-width letters read as
// their usual forms, and letter case does not count, so "デザイン" finds "ﾃﾞｻﾞｲﾝ".
QString searchForm(const QString &s) { return s.normalized(QString::NormalizationForm_KC).toCaseFolded(); }

// Role of a list item that holds the topic it leads to.
constexpr int kTopicRole = Qt::UserRole + 1;

} // namespace

QString HelpViewer::tr2(const char *ja, const char *en) const
{
    return QString::fromUtf8(japanese_ ? ja : en);
}

HelpViewer::HelpViewer(const QString &documentPath, bool japanese, QWidget *parent)
    : QWidget(parent, Qt::Window), path_(documentPath), japanese_(japanese)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(tr2("Tesseram ヘルプ", "Tesseram Help"));

    cmdContents = MakeButton(this, "cmdContents", tr2("目次(&C)", "&Contents"));
    cmdIndex = MakeButton(this, "cmdIndex", tr2("キーワード(&K)", "&Keyword"));
    cmdSearch = MakeButton(this, "cmdSearch", tr2("全文検索(&S)", "&Search"));
    cmdBack = MakeButton(this, "cmdBack", tr2("戻る(&B)", "&Back"));
    cmdUsing = MakeButton(this, "cmdUsing", tr2("ヘルプの使い方(&U)", "&Using Help"));
    cmdClose = MakeButton(this, "cmdClose", tr2("閉じる", "Close"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdContents, cmdIndex, cmdSearch, cmdBack})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdUsing);
    buttons->addWidget(cmdClose);

    txtTopic = new QTextBrowser(this);
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    txtTopic->setOpenLinks(false);

    indexPage_ = new QWidget(this);
    lblKeyword = new QLabel(tr2("キーワード(&W):", "Key&word:"), indexPage_);
    txtKeyword = new QLineEdit(indexPage_);
    txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    txtKeyword->setPlaceholderText(tr2("探したい語を入力してください", "Type the word you are looking for"));
    lblKeyword->setBuddy(txtKeyword);
    lstKeywords = new QListWidget(indexPage_);
    lstKeywords->setObjectName(QStringLiteral("lstKeywords"));
    cmdShow = MakeButton(indexPage_, "cmdShow", tr2("表示(&D)", "&Display"));
    auto *indexLayout = new QVBoxLayout(indexPage_);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(lblKeyword);
    indexLayout->addWidget(txtKeyword);
    indexLayout->addWidget(lstKeywords, 1);
    indexLayout->addWidget(cmdShow, 0, Qt::AlignRight);

    searchPage_ = new QWidget(this);
    lblSearch = new QLabel(tr2("本文から探す語(&W):", "Find &words in the text of every topic:"), searchPage_);
    txtSearch = new QLineEdit(searchPage_);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(
        tr2("語を入力してください（空白で区切るとすべてを含むトピック）", "Type one or more words, separated by spaces"));
    lblSearch->setBuddy(txtSearch);
    lstFound = new QListWidget(searchPage_);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lblFound = new QLabel(searchPage_);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    auto *searchLayout = new QVBoxLayout(searchPage_);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(lblSearch);
    searchLayout->addWidget(txtSearch);
    searchLayout->addWidget(lstFound, 1);
    searchLayout->addWidget(lblFound);

    stkPages = new QStackedWidget(this);
    stkPages->setObjectName(QStringLiteral("stkPages"));
    stkPages->addWidget(txtTopic);
    stkPages->addWidget(indexPage_);
    stkPages->addWidget(searchPage_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(stkPages, 1);

    connect(cmdContents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(cmdIndex, &QPushButton::clicked, this, &HelpViewer::showKeywordIndex);
    connect(cmdSearch, &QPushButton::clicked, this, &HelpViewer::showSearch);
    connect(cmdUsing, &QPushButton::clicked, this, &HelpViewer::showUsingHelp);
    connect(cmdBack, &QPushButton::clicked, this, &HelpViewer::back);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(txtKeyword, &QLineEdit::textChanged, this, &HelpViewer::filterKeywords);
    connect(txtKeyword, &QLineEdit::returnPressed, this, &HelpViewer::openSelectedKeyword);
    connect(lstKeywords, &QListWidget::itemActivated, this, &HelpViewer::openSelectedKeyword);
    connect(cmdShow, &QPushButton::clicked, this, &HelpViewer::openSelectedKeyword);
    connect(txtSearch, &QLineEdit::textChanged, this, &HelpViewer::runSearch);
    connect(txtSearch, &QLineEdit::returnPressed, this, &HelpViewer::openFound);
    connect(lstFound, &QListWidget::itemActivated, this, &HelpViewer::openFound);
    // Esc closes the viewer wherever the focus is; F1 in the viewer is help on the viewer.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &HelpViewer::showUsingHelp);

    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        topics_ = ParseHelpDocument(QString::fromUtf8(file.readAll()));
        loaded_ = !topics_.empty();
    }

    // The topic of each id in this language, found in one pass: a large document must not
    // cost a search of every topic for every id.
    const QString lang = japanese_ ? QStringLiteral("ja") : QStringLiteral("en");
    auto rank = [&](const HelpTopic &t) { return t.lang == lang ? 0 : t.lang.isEmpty() ? 1 : 2; };
    QStringList order;
    for (const HelpTopic &t : topics_) {
        const auto it = byId_.find(t.id);
        if (it == byId_.end()) {
            byId_.insert(t.id, &t);
            order << t.id;
        } else if (rank(t) < rank(**it)) {
            *it = &t;
        }
    }
    for (const QString &id : order) {
        const HelpTopic *chosen = byId_.value(id);
        shown_.push_back({chosen, searchForm(chosen->title + u' ' + HelpPlainText(chosen->html))});
    }

    // Every keyword once per topic, sorted the way a reader looks them up.
    struct Entry {
        QString keyword;
        const HelpTopic *topic;
    };
    std::vector<Entry> entries;
    for (const Shown &s : shown_)
        for (const QString &k : s.topic->keywords)
            entries.push_back({k, s.topic});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
    for (const Entry &e : entries) {
        auto *item = new QListWidgetItem(e.keyword + QStringLiteral("  —  ") + e.topic->title, lstKeywords);
        item->setData(kTopicRole, e.topic->id);
        item->setData(Qt::UserRole, e.keyword);
    }
    cmdBack->setEnabled(false);
}

const HelpTopic *HelpViewer::topic(const QString &id) const { return byId_.value(id, nullptr); }

QStringList HelpViewer::search(const QString &words) const
{
    const QStringList wanted = searchForm(words).split(u' ', Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty())
        return found;
    for (const Shown &s : shown_) {
        if (std::all_of(wanted.begin(), wanted.end(), [&](const QString &w) { return s.text.contains(w); }))
            found << s.topic->id;
    }
    return found;
}

void HelpViewer::showTopic(const QString &id) { display(id, true); }

void HelpViewer::display(const QString &id, bool remember)
{
    if (!loaded_) {
        showMessage(QString::fromLatin1(kMissingDocument),
                    tr2("<h2>ヘルプファイルを読み込めません</h2>"
                        "<p>ヘルプファイル <b>%1</b> が見つからないか、トピックがありません。"
                        "Tesseram はこのまま使えます。</p>",
                        "<h2>The help document cannot be read</h2>"
                        "<p>The help document <b>%1</b> is missing or holds no topics. "
                        "Tesseram goes on working without it.</p>")
                        .arg(escaped(path_)));
        return;
    }
    const HelpTopic *t = topic(id);
    if (!t) {
        showMessage(QString::fromLatin1(kMissingTopic),
                    tr2("<h2>トピックが見つかりません</h2>"
                        "<p>ヘルプファイルに番号 %1 のトピックはありません。</p>"
                        "<p><a href=\"#%2\">目次へ</a></p>",
                        "<h2>Topic not found</h2>"
                        "<p>The help document has no topic %1.</p>"
                        "<p><a href=\"#%2\">Go to the contents</a></p>")
                        .arg(escaped(id), kContentsTopic));
        return;
    }
    if (remember && !shows_.isEmpty() && shows_ != id)
        history_ << shows_;
    shows_ = id;
    txtTopic->setHtml(t->html);
    stkPages->setCurrentWidget(txtTopic);
    setWindowTitle(tr2("Tesseram ヘルプ - ", "Tesseram Help - ") + t->title);
    cmdBack->setEnabled(!history_.isEmpty());
}

void HelpViewer::showMessage(const QString &page, const QString &html)
{
    if (!shows_.isEmpty() && shows_ != page)
        history_ << shows_;
    shows_ = page;
    txtTopic->setHtml(html);
    stkPages->setCurrentWidget(txtTopic);
    setWindowTitle(tr2("Tesseram ヘルプ", "Tesseram Help"));
    cmdBack->setEnabled(!history_.isEmpty());
}

void HelpViewer::enterPage(const char *page, QWidget *widget, const QString &title)
{
    const QString name = QString::fromLatin1(page);
    if (!shows_.isEmpty() && shows_ != name)
        history_ << shows_;
    shows_ = name;
    stkPages->setCurrentWidget(widget);
    setWindowTitle(tr2("Tesseram ヘルプ - ", "Tesseram Help - ") + title);
    cmdBack->setEnabled(!history_.isEmpty());
}

void HelpViewer::showKeywordIndex()
{
    if (!loaded_) {
        display(QString(), true);
        return;
    }
    enterPage(kIndexPage, indexPage_, tr2("キーワード", "Keyword"));
    txtKeyword->clear();
    filterKeywords(QString());
    txtKeyword->setFocus();
}

void HelpViewer::showSearch()
{
    if (!loaded_) {
        display(QString(), true);
        return;
    }
    enterPage(kSearchPage, searchPage_, tr2("全文検索", "Search"));
    runSearch(txtSearch->text());
    txtSearch->setFocus();
    txtSearch->selectAll();
}

void HelpViewer::filterKeywords(const QString &typed)
{
    const QString want = searchForm(typed.trimmed());
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < lstKeywords->count(); ++i) {
        QListWidgetItem *item = lstKeywords->item(i);
        const bool match = want.isEmpty() || searchForm(item->data(Qt::UserRole).toString()).contains(want);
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

void HelpViewer::runSearch(const QString &typed)
{
    lstFound->clear();
    const QStringList found = search(typed);
    for (const QString &id : found) {
        auto *item = new QListWidgetItem(topic(id)->title, lstFound);
        item->setData(kTopicRole, id);
    }
    if (lstFound->count() > 0)
        lstFound->setCurrentRow(0);
    if (typed.trimmed().isEmpty())
        lblFound->clear();
    else
        lblFound->setText(found.isEmpty() ? tr2("見つかりませんでした", "Nothing found")
                                          : tr2("%1 件のトピック", "%1 topic(s)").arg(found.size()));
}

void HelpViewer::openFound()
{
    QListWidgetItem *item = lstFound->currentItem();
    if (!item)
        return;
    showTopic(item->data(kTopicRole).toString());
    // Put the first place of the first word in view.
    const QStringList words = txtSearch->text().split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty())
        txtTopic->find(words.first());
}

void HelpViewer::followLink(const QUrl &url)
{
    const QString id = url.fragment();
    if (id == QLatin1String(kIndexPage))
        showKeywordIndex();
    else if (id == QLatin1String(kSearchPage))
        showSearch();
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
    else if (id == QLatin1String(kSearchPage))
        showSearch();
    else
        display(id, false);
    cmdBack->setEnabled(!history_.isEmpty());
}

} // namespace tess
