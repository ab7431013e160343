/*
 * Drops root for the lifetime of an object and takes it back in the destructor. The folder is
 * opened up while the process is still root, since the plain user could not change those
 * permissions later.
 */
#include "PlainUser.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;

void OpenUp(const QString& path) {
    constexpr QFile::Permissions kAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QFile::setPermissions(path, kAll);
}
} // namespace

AsPlainUser::AsPlainUser(const QString& openFolder) {
    if (geteuid() != 0) return;
    // The iterator yields only what lies below the folder, so the folder itself is opened here.
    OpenUp(openFolder);
    QDirIterator it(openFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        OpenUp(it.next());
    // The group goes first, because after the user change the process lacks the right to set it.
    // The destructor reverses this, regaining root before it restores the group.
    m_switched = setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0;
    EXPECT_TRUE(m_switched) << "could not run as an ordinary user";
}

AsPlainUser::~AsPlainUser() {
    if (!m_switched) return;
    EXPECT_EQ(setresuid(0, 0, 0), 0);
    EXPECT_EQ(setresgid(0, 0, 0), 0);
}
