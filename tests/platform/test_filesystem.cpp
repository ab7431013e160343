/*
 * Exercises cFileSystem's rename and recursive delete on real entries in a temporary folder that
 * goes away with each test. Write lays out the fixture, creating parent folders, and Read fetches
 * the bytes afterwards, so the checks look at what is on disk as well as at the returned value.
 */
#include "platform/cFileSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// A marker stands for a file that does not open, so a lost file is not mistaken for an empty one.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

TEST(FileSystemRename, NeverReplacesAnExistingEntry) {
    QTemporaryDir dir;
    const QString from = Write(dir.path() + "/from", "moving");
    const QString file = Write(dir.path() + "/file", "kept");
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/empty"));
    // The link leads nowhere, so a test for existence that follows links would take this name for
    // free.
    ASSERT_TRUE(QFile::link(dir.path() + "/nowhere", dir.path() + "/dangling"));
    for (const char* target : {"/file", "/empty", "/dangling"}) {
        EXPECT_FALSE(cFileSystem::RenameNoReplace(from, dir.path() + target)) << target;
        EXPECT_EQ(Read(from), "moving");
    }
    EXPECT_EQ(Read(file), "kept");
    EXPECT_TRUE(QFileInfo(dir.path() + "/empty").isDir());

    EXPECT_TRUE(cFileSystem::RenameNoReplace(from, dir.path() + "/to"));
    EXPECT_EQ(Read(dir.path() + "/to"), "moving");
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder/inner"));
    EXPECT_TRUE(cFileSystem::RenameNoReplace(dir.path() + "/folder", dir.path() + "/renamed"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/renamed/inner").isDir());
}

TEST(FileSystemDeleteTree, RemovesLinksAsLinks) {
    QTemporaryDir dir;
    const QString outside = Write(dir.path() + "/outside/precious", "keep");
    const QString tree = dir.path() + "/tree";
    Write(tree + "/a/b/file", "x");
    Write(tree + "/.hidden", "x");
    // folder-link leads out of the tree, so a deletion that entered it would take outside/precious
    // along.
    ASSERT_TRUE(QFile::link(dir.path() + "/outside", tree + "/a/folder-link"));
    ASSERT_TRUE(QFile::link(outside, tree + "/file-link"));
    EXPECT_TRUE(cFileSystem::DeleteTree(tree).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(Read(outside), "keep");
    EXPECT_TRUE(cFileSystem::DeleteTree(tree).isEmpty()) << "nothing there is nothing kept";
}

} // namespace
