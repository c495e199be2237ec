#pragma once
// The help document: an HTML file of <section> topics, each
//   <section id="3000" lang="en" data-keywords="design; canvas">...</section>
// The id is the number a window asks for (or a name such as "contents"); lang says which
// language the topic is written in ("ja", "en", or none for a topic that serves both);
// data-keywords lists the words of the keyword index, each ";" ending one, however written.
// A topic with a name for an id may also carry data-context="41000": the number a window asks
// for, so that links keep the name and windows still ask by number.
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tess {

struct HelpTopic {
    QString id;
    QString context;   // the number a window asks for, when the id is a name; else empty
    QString lang;      // "ja", "en", ... lower case; empty when the section has none
    QString title;     // the plain text of its first heading, or the id when it has none
    QStringList keywords;
    QString html;      // the section's inner HTML, exactly as it stands in the document
};

inline const QString kContentsTopic = QStringLiteral("contents");
inline const QString kUsingHelpTopic = QStringLiteral("using");

// The topics of a help document in document order, read in one pass, so that a damaged
// document costs no more than a sound one of the same size. What is damaged is read as far
// as it goes: a section that is never closed ends where the next one begins (or at the end
// of the body); an opening tag that never ends ends the document. A section without an id
// is skipped, and of two sections with the same id and lang the first wins. Text outside
// sections is ignored.
std::vector<HelpTopic> ParseHelpDocument(const QString &html);

// The text a reader sees in a piece of HTML: tags dropped (a tag that is not inline counts
// as a space), the common entities decoded, white space simplified. One pass.
QString HelpPlainText(const QString &html);

// The words of what a reader typed into a search, in the form search compares: half-width
// katakana and full-width letters read as their usual forms, letter case folded.
QStringList HelpSearchWords(const QString &typed);

// The first place where word stands in text, read as search reads both, in text's own
// positions: so "ｶﾀｶﾅ" is found in "カタカナ" and "abc" in "ＡＢＣ". Start -1 when it is not there.
struct HelpTextMatch {
    qsizetype start = -1;
    qsizetype length = 0;
};
HelpTextMatch FindInHelpText(const QString &text, const QString &word);

// The topics of a help document as a reader of one language finds them: by id, by keyword
// and by the words of their text. Built once, in passes linear in the document, so that a
// large document does not cost a search of every topic for every id.
class HelpIndex {
public:
    HelpIndex() = default;
    // lang is the reader's language ("ja", "en").
    HelpIndex(std::vector<HelpTopic> topics, const QString &lang);
    // Its keywords point into its topics: moved, never copied.
    HelpIndex(HelpIndex &&) = default;
    HelpIndex &operator=(HelpIndex &&) = default;
    HelpIndex(const HelpIndex &) = delete;
    HelpIndex &operator=(const HelpIndex &) = delete;

    bool empty() const { return topics_.empty(); }
    const std::vector<HelpTopic> &topics() const { return topics_; }

    // The topic shown for id: the one written in the reader's language, else one written for
    // both, else any. Null when the document has none. A context number finds the topic that
    // carries it unless a topic has the number as its id.
    const HelpTopic *topic(const QString &id) const;

    // The ids of the shown topics whose title and text hold every word of words (split at
    // spaces), in document order. Half-width katakana and full-width letters read as their
    // usual forms and letter case does not count, so "デザイン" finds "ﾃﾞｻﾞｲﾝ".
    QStringList search(const QString &words) const;

    // Every keyword of every shown topic, once per topic, in the reader's language's order
    // (Japanese: the order of the kana, hiragana and katakana alike; English: the alphabet),
    // without regard to case; equal ones in document order.
    struct Keyword {
        QString keyword;
        const HelpTopic *topic;
    };
    const std::vector<Keyword> &keywords() const { return keywords_; }
    // For each of keywords(), whether it holds what was typed (read as search reads it;
    // spaces around it do not count, and nothing typed matches every keyword).
    std::vector<bool> keywordsHolding(const QString &typed) const;

private:
    std::vector<HelpTopic> topics_;
    QHash<QString, qsizetype> byId_; // index into topics_ of the topic shown for each id
    struct Shown {
        qsizetype topic;
        QString text; // title and text, in the form search compares
    };
    std::vector<Shown> shown_; // each id once, in document order
    std::vector<Keyword> keywords_;
    QStringList keywordForms_;
};

} // namespace tess
