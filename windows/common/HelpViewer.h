#pragma once
// The help viewer: one window that shows the topics of the help document, its contents
// page, a keyword index with a search box and a page on using help.
#include "storage/HelpDocument.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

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
    // Names what shows(): the keyword index, or a message about the document.
    static constexpr const char *kIndexPage = "index";
    static constexpr const char *kMissingDocument = "missing-document";
    static constexpr const char *kMissingTopic = "missing-topic";

    // The document is read now, once for this opening of the viewer.
    explicit HelpViewer(const QString &documentPath, QWidget *parent = nullptr);

    void showTopic(const QString &id);
    void showContext(int context) { showTopic(QString::number(context)); }
    void showContents() { showTopic(kContentsTopic); }
    void showUsingHelp() { showTopic(kUsingHelpTopic); }
    // The keyword index with nothing typed in its search box.
    void showKeywordIndex();

    // The topic id on view, or one of the page names above.
    QString shows() const { return shows_; }
    bool documentLoaded() const { return loaded_; }
    const std::vector<HelpTopic> &topics() const { return topics_; }

    QPushButton *cmdContents = nullptr;
    QPushButton *cmdIndex = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdUsing = nullptr;
    QStackedWidget *stkPages = nullptr;
    QTextBrowser *txtTopic = nullptr;
    QLineEdit *txtKeyword = nullptr;
    QListWidget *lstKeywords = nullptr;
    QPushButton *cmdShow = nullptr;

private:
    void display(const QString &id, bool remember);
    void showMessage(const QString &page, const QString &html);
    void filterKeywords(const QString &typed);
    void openSelectedKeyword();
    void followLink(const QUrl &url);
    void back();

    QString path_;
    bool loaded_ = false;
    std::vector<HelpTopic> topics_;
    QString shows_;
    QStringList history_;
};

} // namespace tess
