#pragma once
// The help viewer: one window that shows the topics of the help document, its contents
// page, a keyword index, a search over the text of every topic and a page on using help, in
// the language the program was in when the viewer opened.
#include "storage/HelpDocument.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QUrl;

namespace tess {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmHelp";
    // Names what shows(): the keyword index, the search page, or a message about the document.
    static constexpr const char *kIndexPage = "index";
    static constexpr const char *kSearchPage = "search";
    static constexpr const char *kMissingDocument = "missing-document";
    static constexpr const char *kMissingTopic = "missing-topic";

    // The document is read now, once for this opening of the viewer. Its captions, messages
    // and topics are Japanese or English for the whole of this opening.
    explicit HelpViewer(const QString &documentPath, bool japanese = true, QWidget *parent = nullptr);

    void showTopic(const QString &id);
    void showContext(int context) { showTopic(QString::number(context)); }
    void showContents() { showTopic(kContentsTopic); }
    void showUsingHelp() { showTopic(kUsingHelpTopic); }
    // The keyword index with nothing typed in its search box.
    void showKeywordIndex();
    // The search over the text of every topic, keeping what was typed last.
    void showSearch();

    // The topic id on view, or one of the page names above.
    QString shows() const { return here_.page; }
    bool documentLoaded() const { return !index_.empty(); }
    bool japanese() const { return japanese_; }
    // The document's topics as this viewer's language reads them.
    const HelpIndex &index() const { return index_; }

    QPushButton *cmdContents = nullptr;
    QPushButton *cmdIndex = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdUsing = nullptr;
    QPushButton *cmdClose = nullptr;
    QStackedWidget *stkPages = nullptr;
    QTextBrowser *txtTopic = nullptr;
    QLabel *lblKeyword = nullptr;
    QLineEdit *txtKeyword = nullptr;
    QListWidget *lstKeywords = nullptr;
    QPushButton *cmdShow = nullptr;
    QLabel *lblSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QListWidget *lstFound = nullptr;
    QLabel *lblFound = nullptr;

private:
    // Where the viewer is: the page shows() names, and the topic id asked for (also on the
    // page that says a topic is missing, so that Back there names it again).
    struct Place {
        QString page;
        QString asked;
        bool operator==(const Place &o) const { return page == o.page && asked == o.asked; }
    };

    QString tr2(const char *ja, const char *en) const;
    void arrive(const Place &to, QWidget *widget, const QString &title);
    void showMessage(const char *page, const QString &asked, const QString &html);
    void enterPage(const char *page, QWidget *widget, const QString &title);
    void filterKeywords(const QString &typed);
    void openSelectedKeyword();
    void runSearch(const QString &typed);
    void openFound();
    void followLink(const QUrl &url);
    void back();

    QString path_;
    bool japanese_ = true;
    HelpIndex index_;
    QWidget *indexPage_ = nullptr;
    QWidget *searchPage_ = nullptr;
    Place here_;
    std::vector<Place> history_;
};

} // namespace tess
