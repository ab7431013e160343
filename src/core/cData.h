#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What the program knows about itself: names, version, file extensions, help file, the
// session's start, the per-user folders and the game table (ids 1..StdGames built in,
// then the created games as the custom games folder lists them; entry 0 stays empty).
class cData {
public:
    enum DeckCode : qint16 { Half = 0, One = 1, Two = 2 };
    // The most games the table holds, built-in and created: game ids are 16-bit, and every
    // loop over them counts in 16 bits too, so the last id must leave room to step past it.
    static constexpr qint16 kMaxGames = 32766;

    void InitCD(const QString& cProdName, const QString& cVersion, qint16 cStdGames, const QString& cHelpFile,
                const QString& cExt);

    QString ProdName() const { return m_prodName; }
    QString ProdNameX() const { return m_prodNameX; }
    QString Version() const { return m_version; }
    QString Ext() const { return m_ext; }
    QString HelpFile() const { return m_helpFile; }
    qint16 StdGames() const { return m_stdGames; }
    qint16 TotalGames() const { return m_totalGames; }
    qint32 GameCode() const;
    QString IncExt() const { return '.' + m_ext + '0'; }
    QString FinExt() const { return '.' + m_ext + '1'; }

    QString SesStartTime() const { return m_sesStartTime; }
    void SetSesStartTime(const QString& t) { m_sesStartTime = t; }
    // The run's start as a date and time, and its text in the one shown form.
    QDateTime SesStart() const { return m_sesStart; }
    void SetSesStart(const QDateTime& start);

    // Folder getters create every missing level of their path, top down, on each call.
    QString AppDir() const;
    // The path of AppDir; nothing is created.
    QString AppDirPath() const;
    QString FavFolder() const;
    QString GamesFolder() const;
    QString SchemeFolder() const;
    QString PendingFolder() const;
    QString SavedFolder() const;
    QString AutoSaveFolder() const;
    QString ProgramFolder() const;

    QString DefaultSchemeFile() const;
    QString DefaultCustImageFile() const;
    QString UnFinFile() const;
    void CreateDefaultSchemeFile() const;

    void SetGame(qint16 gid, const QString& gName, bool isOriginal, qint16 cDeck);
    bool GameExists(const QString& name) const;
    QString GetGName(qint16 gid) const;
    qint16 GetGameID(const QString& gName) const;
    bool IsOriginal(const QString& mGName) const;
    QString GetDeck(const QString& mGName) const;
    void Refresh_NewGames();
    // Counted list: element 0 the count as text, then the names of the created games in the
    // order the custom games folder lists their files.
    QStringList StudioGames() const;

    // The rules window of a game (iModal 1 modal, 0 not) and the help contents. The windows
    // live outside the game core, which reaches them through these two hooks.
    void ShowRules(const QString& gName, qint16 iModal) const;
    void ShowContents() const;

private:
    QString MakerFolder() const;
    QString UserGamesFolder() const;
    void ResizeTable(qint16 total);

    QString m_prodName, m_prodNameX, m_version, m_ext, m_helpFile, m_sesStartTime;
    QDateTime m_sesStart;
    qint16 m_stdGames = 0;
    qint16 m_totalGames = 0;
    bool m_leftOutTold = false; // the created games past kMaxGames were named once this run
    QStringList m_gName;
    QVector<bool> m_isOriginal;
    QStringList m_deck;
};
