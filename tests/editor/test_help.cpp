/*
 * Checks the help pages copied beside the program by reading their HTML as plain text. One test
 * goes through the list of page names and follows each link on disk, another walks from the
 * contents page to see what can be reached, and the last compares game pages with the rule names
 * they must show. They all find the help folder through mRules::HelpIndexFile() and get link
 * targets from Links, which takes what Read returns.
 */
#include "TestEnv.h"

#include "editor/RulesAndHelp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

// Every page the help must have: the contents, one page per built-in game, and the topics.
const char* const kPages[] = {
    "index.html",           "playing.html", "games.html",  "spider.html", "spider-single-suit.html",
    "spider-two-suit.html", "scarab.html",  "plaza.html",  "coral.html",  "spider-plus.html",
    "commands.html",        "create.html",  "scores.html", "files.html",
};

using HelpTest = CoreTest;

// A file that cannot be opened gives the same empty text as an empty file, so one isEmpty check
// covers both a missing page and a blank one.
QString Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The href and src targets of a page.
QStringList Links(const QString& html) {
    // Group 1 holds what stands between the double quotes; a target in single quotes would not be
    // found.
    static const QRegularExpression link(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
    QStringList targets;
    for (auto it = link.globalMatch(html); it.hasNext();)
        targets.append(it.next().captured(1));
    return targets;
}

TEST_F(HelpTest, EveryPageIsThereAndEveryLinkLeadsSomewhere) {
    const QString index = mRules::HelpIndexFile();
    ASSERT_FALSE(index.isEmpty()) << "the help is copied beside the program";
    const QDir dir = QFileInfo(index).dir();

    for (const char* name : kPages) {
        SCOPED_TRACE(name);
        const QString html = Read(dir.filePath(name));
        ASSERT_FALSE(html.isEmpty());
        EXPECT_TRUE(html.contains("<title>")) << "a title for the browser's tab";
        const QStringList links = Links(html);
        EXPECT_TRUE(links.contains("style.css"));
        for (const QString& target : links) {
            SCOPED_TRACE(target.toStdString());
            const QUrl url(target);
            ASSERT_TRUE(url.isRelative()) << "the help works without a network";
            // A link such as "#top" has no path and points into the page that holds it, so the
            // page's own name is looked up instead.
            const QString file = url.path().isEmpty() ? QString(name) : url.path();
            const QString path = dir.filePath(file);
            ASSERT_TRUE(QFileInfo(path).isFile());
            if (url.hasFragment()) {
                EXPECT_TRUE(Read(path).contains(QStringLiteral("id=\"%1\"").arg(url.fragment())));
            }
        }
    }
}

TEST_F(HelpTest, EveryPageCanBeReachedFromTheContents) {
    const QDir dir = QFileInfo(mRules::HelpIndexFile()).dir();
    QSet<QString> reached{"index.html"};
    QStringList todo{"index.html"};
    while (!todo.isEmpty()) {
        for (const QString& target : Links(Read(dir.filePath(todo.takeFirst())))) {
            // path() drops the fragment, so "spider.html#x" and "spider.html" count as one page.
            const QString file = QUrl(target).path();
            // Pages link back to each other; queueing a name just once is what makes the loop end.
            if (file.endsWith(".html") && !reached.contains(file)) {
                reached.insert(file);
                todo.append(file);
            }
        }
    }
    for (const char* name : kPages)
        EXPECT_TRUE(reached.contains(name)) << name;
}

TEST_F(HelpTest, EachGamesPageNamesItsGroupOrder) {
    struct Case {
        const char* page;
        const char* game;
        const char* order;
    };
    const Case cases[] = {
        {"spider.html", "Spider", "Down Same Suit"},
        {"spider-single-suit.html", "Spider Single Suit", "Down Same Suit"},
        {"spider-two-suit.html", "Spider Two Suit", "Down Same Suit"},
        {"scarab.html", "Scarab", "Down Regardless of Suit"},
        {"plaza.html", "Plaza", "Down Alternate Color"},
        {"coral.html", "Coral", "Down Same Color"},
        {"spider-plus.html", "Spider Plus", "Down Other Suits"},
    };
    const QDir dir = QFileInfo(mRules::HelpIndexFile()).dir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString html = Read(dir.filePath(c.page));
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>%1</h1>").arg(c.game)));
        EXPECT_TRUE(html.contains(QStringLiteral("<td>%1</td>").arg(c.order)));
    }
}

} // namespace
