#pragma once
// The help viewer: one window that shows the topics of the help document, its contents
// page, a keyword index, a search over the text of every topic and a page on using help, in
// the language the program was in when the viewer opened.
#include "storage/HelpDocument.h"

#include <QHash>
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
    QString shows() const { return shows_; }
    bool documentLoaded() const { return loaded_; }
    bool japanese() const { return japanese_; }
    const std::vector<HelpTopic> &topics() const { return topics_; }
    // The topic shown for id in this viewer's language: the one written in it, else one
    // written for both, else any. Null when the document has none.
    const HelpTopic *topic(const QString &id) const;
    // The ids of the topics whose text holds every word of words, in document order.
    QStringList search(const QString &words) const;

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
    QString tr2(const char *ja, const char *en) const;
    void display(const QString &id, bool remember);
    void showMessage(const QString &page, const QString &html);
    void enterPage(const char *page, QWidget *widget, const QString &title);
    void filterKeywords(const QString &typed);
    void openSelectedKeyword();
    void runSearch(const QString &typed);
    void openFound();
    void followLink(const QUrl &url);
    void back();

    QString path_;
    bool japanese_ = true;
    bool loaded_ = false;
    std::vector<HelpTopic> topics_;
    // For each id once, in document order: the topic shown and its searchable text.
    struct Shown {
        const HelpTopic *topic;
        QString text;
    };
    std::vector<Shown> shown_;
    QHash<QString, const HelpTopic *> byId_;
    QWidget *indexPage_ = nullptr;
    QWidget *searchPage_ = nullptr;
    QString shows_;
    QStringList history_;
};

} // namespace tess
