#pragma once

// Every section and value name kept in the settings store. Defaults live with the code
// that reads each value.
namespace RegKeys {

// Sections
inline constexpr char General[] = "General";
inline constexpr char Finish[] = "Finish";
inline constexpr char HotGames[] = "HotGames"; // one integer per game name
inline constexpr char MRU0[] = "MRU0";         // recently played, slots "1".."10"
inline constexpr char MRU1[] = "MRU1";         // recently saved
inline constexpr char MRU2[] = "MRU2";         // recently opened
inline constexpr char LIST0[] = "LIST0";       // custom background pictures
inline constexpr char Sounds[] = "Sounds";     // one text per sound event tag
inline constexpr char Toolbar[] = "Toolbar";   // one integer per button key
inline constexpr char Tools[] = "Tools";
inline constexpr char Select[] = "Select"; // MainKey and one text per category key
inline constexpr char BackGround[] = "BackGround";
inline constexpr char Animation[] = "Animation";
inline constexpr char Players[] = "Players"; // slots "1".."20" and CurPlayer
inline constexpr char Options[] = "Options";

// General
inline constexpr char UnFin[] = "UnFin";
inline constexpr char SaveInitDir[] = "SaveInitDir";
inline constexpr char LastGName[] = "LastGName";

// Finish
inline constexpr char AddtoFav[] = "AddtoFav";
inline constexpr char SaveFile[] = "SaveFile";

// Tools
inline constexpr char AutoSaveTab[] = "AutoSaveTab";

// Select
inline constexpr char MainKey[] = "MainKey";

// BackGround
inline constexpr char BackIndex[] = "BackIndex";
inline constexpr char TextureIndex[] = "TextureIndex";
inline constexpr char ColorIndex[] = "ColorIndex";
inline constexpr char ImageIndex[] = "ImageIndex";
inline constexpr char SchemeFile[] = "SchemeFile";
inline constexpr char CustImageFile[] = "CustImageFile";
inline constexpr char ImageFolderFile[] = "ImageFolderFile";
inline constexpr char FadeIndex[] = "FadeIndex";
inline constexpr char EnableTile[] = "EnableTile";
inline constexpr char CustImageInitDir[] = "CustImageInitDir";
inline constexpr char WPTimerValue[] = "WPTimerValue";
inline constexpr char DeckIndex[] = "DeckIndex";

// Animation
inline constexpr char CardSpeed[] = "CardSpeed";
inline constexpr char UndoSpeed[] = "UndoSpeed";
inline constexpr char UndoallSpeed[] = "UndoallSpeed";
inline constexpr char ReplaySpeed[] = "ReplaySpeed";

// Players
inline constexpr char CurPlayer[] = "CurPlayer";

// Sounds: one text value per sound event, named by the event's tag.
namespace SoundTags {
inline constexpr char Select[] = "Select";
inline constexpr char Start[] = "Start";
inline constexpr char Move[] = "Move";
inline constexpr char Undo[] = "Undo";
inline constexpr char Redo[] = "Redo";
inline constexpr char AutoPlay[] = "AutoPlay";
inline constexpr char Pause[] = "Pause";
inline constexpr char Close[] = "Close";
inline constexpr char Win[] = "Win";
inline constexpr char AddFav[] = "AddFav";
inline constexpr char OrgFav[] = "OrgFav";
inline constexpr char AddPend[] = "AddPend";
inline constexpr char OrgPend[] = "OrgPend";
inline constexpr char GameStat[] = "GameStat";
inline constexpr char SessionStat[] = "SessionStat";
inline constexpr char HighScore[] = "HighScore";
inline constexpr char LogStat[] = "LogStat";
inline constexpr char Toolbar[] = "Toolbar";
inline constexpr char Sounds[] = "Sounds";
inline constexpr char Animation[] = "Animation";
inline constexpr char Background[] = "Background";
inline constexpr char Deck[] = "Deck";
inline constexpr char Players[] = "Players";
inline constexpr char AutoSave[] = "AutoSave";
inline constexpr char Hot[] = "Hot";
inline constexpr char History[] = "History";
inline constexpr char Options[] = "Options";
inline constexpr char Rules[] = "Rules";
inline constexpr char Contents[] = "Contents";
inline constexpr char About[] = "About";
} // namespace SoundTags

// Options
inline constexpr char GameSave[] = "GameSave";
inline constexpr char EnableInc[] = "EnableInc";
inline constexpr char EnableFin[] = "EnableFin";
inline constexpr char ShowTime[] = "ShowTime";
inline constexpr char ShowScore[] = "ShowScore";
inline constexpr char ShowMoves[] = "ShowMoves";
inline constexpr char ShowCardsLeft[] = "ShowCardsLeft";
inline constexpr char ShowToolbar[] = "ShowToolbar";
inline constexpr char AutoPlay[] = "AutoPlay";
inline constexpr char RangeIndex[] = "RangeIndex";

} // namespace RegKeys
