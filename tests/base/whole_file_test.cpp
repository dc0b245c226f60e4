// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole: a full disk, however the write or the flush fails, leaves the old
// file as it was and says why.
#include "file_faults_shim.h"
#include "full_folder.h"
#include "window/base/whole_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <sys/stat.h>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << (bytes.size() > 80 ? bytes.first(80).toStdString() + "..." : bytes.toStdString()) << '"';
}

using namespace pondrix;
using namespace pondrix::testing;

namespace {

const QByteArray OLD_LIST = "step,material\nmaterial,Water\n";

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Bytes(qsizetype size) { return QByteArray(size, 'a'); }

}  // namespace

TEST(WholeFile, ReplacesTheOldFileAndKeepsItsPermissions)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parts.csv"));
    Write(path, OLD_LIST);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    EXPECT_EQ(WriteWholeFile(path, "new"), QString());
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("parts.csv")});
}

TEST(WholeFile, WritesAnEmptyFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parts.csv"));
    Write(path, OLD_LIST);
    EXPECT_EQ(WriteWholeFile(path, ""), QString());
    EXPECT_EQ(ReadAll(path), "");
}

TEST(WholeFile, NamesTheSystemsReason)
{
    QTemporaryDir folder;
    EXPECT_EQ(WriteWholeFile(folder.filePath(QStringLiteral("gone/parts.csv")), "new"),
              QStringLiteral("No such file or directory"));
    const QString inFolder = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    EXPECT_EQ(WriteWholeFile(inFolder, "new"), QStringLiteral("Filename refers to a directory"));
}

// A nearly full disk, made by a small tmpfs or by the preloaded library, with room for
// freeBytes: however the bytes fail to fit, the old file stays and the reason is the system's.
struct TFullCase {
    const char* name;
    long long freeBytes;
    qsizetype writtenBytes;
    bool syncFails;
};

void PrintTo(const TFullCase& full, std::ostream* out) { *out << full.name; }

class WholeFileOnAFullDisk : public ::testing::TestWithParam<std::tuple<FullDiskMeans, TFullCase>> {};

TEST_P(WholeFileOnAFullDisk, KeepsTheOldFile)
{
    const auto& [means, full] = GetParam();
    QTemporaryDir top;
    TFullFolder folder(means, top.filePath(QStringLiteral("full")).toStdString());
    if (!folder.Unavailable().empty())
        GTEST_SKIP() << folder.Unavailable();
    if (full.syncFails && !folder.CanFailSync())
        GTEST_SKIP() << "only the full-disk library makes a flush fail";
    const QString path = QString::fromStdString(folder.Path() + "/old.csv");
    Write(path, OLD_LIST);
    ASSERT_TRUE(folder.Fill(full.freeBytes, full.syncFails));

    EXPECT_EQ(WriteWholeFile(path, Bytes(full.writtenBytes)), QStringLiteral("No space left on device"));
    EXPECT_EQ(ReadAll(path), OLD_LIST);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.csv"}) << "the temporary file is left";
}

// Below 16 KiB Qt keeps the bytes in its buffer until the flush; above, it writes them at once.
const TFullCase FULL_CASES[] = {
    {"NoRoomAtAll", 0, 1000, false},
    {"RoomForAPageOfABufferedWrite", 4096, 10000, false},
    {"RoomForAPageOfADirectWrite", 4096, 100000, false},
    {"RoomButTheFlushFails", 1 << 20, 1000, true},
};

INSTANTIATE_TEST_SUITE_P(Full, WholeFileOnAFullDisk,
                         ::testing::Combine(::testing::Values(FullDiskMeans::Tmpfs, FullDiskMeans::Shim),
                                            ::testing::ValuesIn(FULL_CASES)),
                         [](const auto& info) {
                             return std::string(MeansName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The same disk with room enough: the file is written.
class WholeFileWithRoomLeft : public ::testing::TestWithParam<FullDiskMeans> {};

TEST_P(WholeFileWithRoomLeft, WritesWhatFits)
{
    QTemporaryDir top;
    TFullFolder folder(GetParam(), top.filePath(QStringLiteral("full")).toStdString());
    if (!folder.Unavailable().empty())
        GTEST_SKIP() << folder.Unavailable();
    const QString path = QString::fromStdString(folder.Path() + "/old.csv");
    Write(path, OLD_LIST);
    ASSERT_TRUE(folder.Fill(16384));
    EXPECT_EQ(WriteWholeFile(path, Bytes(12000)), QString());
    EXPECT_EQ(ReadAll(path), Bytes(12000));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.csv"});
}

INSTANTIATE_TEST_SUITE_P(Full, WholeFileWithRoomLeft, ::testing::Values(FullDiskMeans::Tmpfs, FullDiskMeans::Shim),
                         [](const auto& info) { return std::string(MeansName(info.param)); });

// Faults no file system gives at will, from the preloaded file-faults library.
class WholeFileFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        control_ = reinterpret_cast<Control>(dlsym(RTLD_DEFAULT, "pondrix_file_faults"));
        if (!control_)
            GTEST_SKIP() << "the file-faults library is not preloaded (its own test run does that)";
    }
    void TearDown() override
    {
        if (control_)
            control_(nullptr, 0, 0);
    }
    void Faults(long long piece, bool refuseRename)
    {
        control_(folder_.path().toLocal8Bit().constData(), piece, refuseRename);
    }
    QString Path() const { return folder_.filePath(QStringLiteral("parts.csv")); }

private:
    using Control = void (*)(const char*, long long, int);
    Control control_ = nullptr;
    QTemporaryDir folder_;
};

// 32 MB taken a few kilobytes at a time, as a network file system or a signal may take it: every
// byte is written once, in order.
TEST_F(WholeFileFaults, AWriteTakenInPiecesIsWrittenWhole)
{
    QByteArray bytes(32'000'000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + (i * 7 + i / 4093) % 26);
    Write(Path(), OLD_LIST);
    Faults(4093, false);
    EXPECT_EQ(WriteWholeFile(Path(), bytes), QString());
    EXPECT_EQ(ReadAll(Path()) == bytes, true);
}

// The new file does not replace the old one: the reason is the system's, and the old file stays.
TEST_F(WholeFileFaults, ARefusedRenameLeavesTheOldFileAndSaysSo)
{
    Write(Path(), OLD_LIST);
    Faults(0, true);
    EXPECT_EQ(WriteWholeFile(Path(), "new"), QStringLiteral("Operation not permitted"));
    EXPECT_EQ(ReadAll(Path()), OLD_LIST);
    EXPECT_EQ(QDir(QFileInfo(Path()).path()).entryList(QDir::Files), QStringList{QStringLiteral("parts.csv")});
}
