/*
 * Shows one page at a time in a stacked widget: a topic or a message in the text browser, the
 * keyword list, or the full-text search. The constructor builds the widgets, reads the document
 * and fills the keyword list from its index. Buttons, links and list choices then lead to
 * showTopic(), showKeywordIndex() or showSearch(), which end in arrive(); that one records the
 * place being left, switches the page and sets the title and the Back button. Back replays a
 * recorded place through the same functions.
 */
#include "windows/common/HelpViewer.h"

#include "storage/FileAccess.h"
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
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace tess {

namespace {

QString escaped(const QString &s) { return s.toHtmlEscaped(); }

// Role of a list item that holds the topic it leads to.
constexpr int kTopicRole = Qt::UserRole + 1;

} // namespace

// Both texts are UTF-8. Where one holds %1 or %2 the other needs the same markers, as callers
// apply arg() to whichever comes back.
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
    // The browser must not follow a link by itself: followLink() gets the click instead, so that
    // the target passes through arrive() and Back can return from it.
    txtTopic->setOpenLinks(false);
    txtTopic->setAccessibleName(tr2("トピック", "Topic"));

    indexPage_ = new QWidget(this);
    lblKeyword = new QLabel(tr2("キーワード(&W):", "Key&word:"), indexPage_);
    txtKeyword = new QLineEdit(indexPage_);
    txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    txtKeyword->setPlaceholderText(tr2("探したい語を入力してください", "Type the word you are looking for"));
    lblKeyword->setBuddy(txtKeyword);
    lstKeywords = new QListWidget(indexPage_);
    lstKeywords->setObjectName(QStringLiteral("lstKeywords"));
    lstKeywords->setAccessibleName(tr2("キーワードの一覧", "Keywords"));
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
    // Alt+W reaches the text box through its label. The keyword page uses the same letter, which
    // works because the stack shows only one of the two pages at a time.
    lblSearch->setBuddy(txtSearch);
    lstFound = new QListWidget(searchPage_);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setAccessibleName(tr2("見つかったトピック", "Topics found"));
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

    // When the read fails, index_ stays as it was default-built, and documentLoaded() is what the
    // page functions ask before they use it.
    const FileBytes file = ReadRegularFile(path_, kLargestHelpDocument);
    if (file.ok())
        index_ = HelpIndex(ParseHelpDocument(QString::fromUtf8(file.bytes)),
                           japanese_ ? QStringLiteral("ja") : QStringLiteral("en"));
    // Rows are added in the order of index_.keywords(), and filterKeywords() pairs row i with flag
    // i. Sorting the list or inserting other rows would hide the wrong keywords.
    for (const HelpIndex::Keyword &k : index_.keywords()) {
        auto *item = new QListWidgetItem(k.keyword + QStringLiteral("  —  ") + k.topic->title, lstKeywords);
        item->setData(kTopicRole, k.topic->id);
        item->setData(Qt::UserRole, k.keyword);
    }
    cmdBack->setEnabled(false);
    PaintOnceWhenActivated(this);
}

// The document is tested before the topic, so without a document any id gives the same message
// page. Both messages still record the id asked for, which lets Back ask for it again.
void HelpViewer::showTopic(const QString &id)
{
    if (!documentLoaded()) {
        showMessage(kMissingDocument, id,
                    tr2("<h2>ヘルプファイルを読み込めません</h2>"
                        "<p>ヘルプファイル <b>%1</b> が見つからないか、トピックがありません。"
                        "Tesseram はこのまま使えます。</p>",
                        "<h2>The help document cannot be read</h2>"
                        "<p>The help document <b>%1</b> is missing or holds no topics. "
                        "Tesseram goes on working without it.</p>")
                        .arg(escaped(path_)));
        return;
    }
    const HelpTopic *t = index_.topic(id);
    if (!t) {
        // The id can come from a link, so it is escaped before it goes into the HTML. One arg()
        // call fills both markers, so a %2 inside the id is not taken for a marker.
        showMessage(kMissingTopic, id,
                    tr2("<h2>トピックが見つかりません</h2>"
                        "<p>ヘルプファイルに番号 %1 のトピックはありません。</p>"
                        "<p><a href=\"#%2\">目次へ</a></p>",
                        "<h2>Topic not found</h2>"
                        "<p>The help document has no topic %1.</p>"
                        "<p><a href=\"#%2\">Go to the contents</a></p>")
                        .arg(escaped(id), kContentsTopic));
        return;
    }
    txtTopic->setHtml(t->html);
    arrive({id, id}, txtTopic, tr2("Tesseram ヘルプ - ", "Tesseram Help - ") + t->title);
}

void HelpViewer::showMessage(const char *page, const QString &asked, const QString &html)
{
    txtTopic->setHtml(html);
    arrive({QString::fromLatin1(page), asked}, txtTopic, tr2("Tesseram ヘルプ", "Tesseram Help"));
}

void HelpViewer::enterPage(const char *page, QWidget *widget, const QString &title)
{
    arrive({QString::fromLatin1(page), QString()}, widget, tr2("Tesseram ヘルプ - ", "Tesseram Help - ") + title);
}

// Records the place being left, except on the first page shown and when the target is the same
// place. From topic 3000 to 5000, the place of 3000 is pushed; asking for 5000 again pushes
// nothing. Two missing topics share a page name but differ in the id asked for, so they count as
// separate places.
void HelpViewer::arrive(const Place &to, QWidget *widget, const QString &title)
{
    if (!here_.page.isEmpty() && !(here_ == to))
        history_.push_back(here_);
    here_ = to;
    stkPages->setCurrentWidget(widget);
    setWindowTitle(title);
    cmdBack->setEnabled(!history_.empty());
}

void HelpViewer::showKeywordIndex()
{
    // Without a document, showTopic() stops at its first test and shows the message about the
    // document, so the empty id is not looked up.
    if (!documentLoaded()) {
        showTopic(QString());
        return;
    }
    enterPage(kIndexPage, indexPage_, tr2("キーワード", "Keyword"));
    txtKeyword->clear();
    // clear() signals a change only if the box held text. The direct call resets the rows and
    // selects the first one when the box was empty already.
    filterKeywords(QString());
    txtKeyword->setFocus();
}

void HelpViewer::showSearch()
{
    if (!documentLoaded()) {
        showTopic(QString());
        return;
    }
    enterPage(kSearchPage, searchPage_, tr2("全文検索", "Search"));
    // The kept text sends no change signal, so the results are filled in here. Selecting the text
    // afterwards lets the next typing replace it.
    runSearch(txtSearch->text());
    txtSearch->setFocus();
    txtSearch->selectAll();
}

// Hides the rows that do not match and makes the first match current, so Enter in the text box
// opens it. With no match, first is null and no row stays current.
void HelpViewer::filterKeywords(const QString &typed)
{
    const std::vector<bool> holds = index_.keywordsHolding(typed);
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < lstKeywords->count(); ++i) {
        QListWidgetItem *item = lstKeywords->item(i);
        const bool match = holds[size_t(i)];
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

// Runs on each change of the text and rebuilds the list from nothing. The first result becomes
// current, so Enter in the text box opens it without a visit to the list.
void HelpViewer::runSearch(const QString &typed)
{
    lstFound->clear();
    const QStringList found = index_.search(typed);
    for (const QString &id : found) {
        auto *item = new QListWidgetItem(index_.topic(id)->title, lstFound);
        item->setData(kTopicRole, id);
    }
    if (lstFound->count() > 0)
        lstFound->setCurrentRow(0);
    // Blank input, spaces included, clears the line instead of reporting that nothing was found.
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
    // Select the first place of the first word, found as the search found it, and show it.
    const QStringList words = HelpSearchWords(txtSearch->text());
    if (words.isEmpty())
        return;
    // The match is looked for in the document's plain text, not in its HTML, because there an
    // index equals a cursor position: a paragraph break takes one character in both.
    const HelpTextMatch match = FindInHelpText(txtTopic->document()->toPlainText(), words.first());
    if (match.start < 0)
        return;
    QTextCursor c(txtTopic->document());
    // The first call sets both ends of the selection and the second moves only the cursor end. A
    // match at 120 of length 4 selects 120 to 124.
    c.setPosition(int(match.start));
    c.setPosition(int(match.start + match.length), QTextCursor::KeepAnchor);
    txtTopic->setTextCursor(c);
    txtTopic->ensureCursorVisible();
}

// Only the part after # counts. The two page names are tested first, so a link such as #index
// opens the keyword list, and any other fragment is taken as a topic id. A link without a fragment
// does nothing.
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
    if (history_.empty())
        return;
    // The place is copied and removed before it is shown, as arrive() reads the history to set the
    // Back button. With A and B on the history and C on view, this shows B and leaves A. Message
    // pages take the last branch, where showTopic() builds them anew from the id.
    const Place to = history_.back();
    history_.pop_back();
    here_ = Place(); // going back puts nothing on the history
    if (to.page == QLatin1String(kIndexPage))
        showKeywordIndex();
    else if (to.page == QLatin1String(kSearchPage))
        showSearch();
    else
        showTopic(to.asked);
}

} // namespace tess
