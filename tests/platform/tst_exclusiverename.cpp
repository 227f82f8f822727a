// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kexclusiverename.h>
#include <kfilenamebytes.h>

#include <klinklessdisk.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(content) == content.size();
}

// Read by the system's bytes of the name, which Qt's own file names may not carry.
QByteArray readFile(const QString &path)
{
    QFile file;
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray();
    return file.readAll();
}

// What lies under a name, as the system has it, without following a link.
QByteArray entryAt(const QString &path)
{
    const QByteArray name = encodeFileName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0)
        return QByteArrayLiteral("nothing");
    if (S_ISLNK(status.st_mode)) {
        char target[256];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        return QByteArrayLiteral("link to ") + QByteArray(target, int(qMax<ssize_t>(length, 0)));
    }
    if (S_ISDIR(status.st_mode))
        return QByteArrayLiteral("folder");
    return QByteArrayLiteral("file ") + readFile(path);
}

} // namespace

// The one rename the picture deck writer and the cloud service finish a file with: on
// every file system it gives the name only while nobody holds it, and what holds it
// stays exactly as it was.
class TestExclusiveRename : public QObject
{
    Q_OBJECT

private slots:
    void takesOnlyAFreeName_data();
    void takesOnlyAFreeName();
};

void TestExclusiveRename::takesOnlyAFreeName_data()
{
    QTest::addColumn<int>("refusal"); // of the folder's file system (KLinklessDisk)
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QString>("holder"); // what holds the name before: "", "file", "link", "folder"
    QTest::addColumn<bool>("sourceThere");
    QTest::addColumn<bool>("renamed");
    const QString latin1Name = decodeFileName("d\xe9" "ck.pptx");
    for (const auto &[disk, refusal] : {std::pair{"", KLinklessDisk::NoRefusal},
                                        std::pair{", without hard links", KLinklessDisk::NoHardLinks},
                                        std::pair{", without hard links or a rename that refuses to replace",
                                                  KLinklessDisk::NoHardLinksNorExclusiveRename}}) {
        QTest::addRow("free name%s", disk) << int(refusal) << "deck.pptx" << "" << true << true;
        QTest::addRow("free name that is not UTF-8%s", disk) << int(refusal) << latin1Name << "" << true << true;
        QTest::addRow("another file's name%s", disk) << int(refusal) << "deck.pptx" << "file" << true << false;
        // A look that follows links sees nothing there, and a plain rename replaces the link.
        QTest::addRow("a link to nowhere's name%s", disk) << int(refusal) << "deck.pptx" << "link" << true << false;
        QTest::addRow("a folder's name%s", disk) << int(refusal) << "deck.pptx" << "folder" << true << false;
        // Not a taken name: the caller says the file could not be named, not that another came first.
        QTest::addRow("a source that is gone%s", disk) << int(refusal) << "deck.pptx" << "" << false << false;
    }
}

void TestExclusiveRename::takesOnlyAFreeName()
{
    QFETCH(int, refusal);
    QFETCH(QString, targetName);
    QFETCH(QString, holder);
    QFETCH(bool, sourceThere);
    QFETCH(bool, renamed);
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral(".deck.partial"));
    const QString target = folder.path() + QLatin1Char('/') + targetName;
    if (sourceThere)
        QVERIFY(writeFile(source, "the finished file"));
    if (holder == QLatin1String("file"))
        QVERIFY(writeFile(target, "another export's file"));
    else if (holder == QLatin1String("link"))
        QVERIFY(::symlink("gone.pptx", encodeFileName(target).constData()) == 0);
    else if (holder == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(targetName));
    const QByteArray held = entryAt(target);
    // The folder's own removal goes by Qt's names, which lose a name that is not UTF-8.
    const auto removeTarget = qScopeGuard([&] { ::unlink(encodeFileName(target).constData()); });

    const KLinklessDisk disk{KLinklessDisk::Refusal(refusal)};
    bool exists = false;
    QString reason;
    QCOMPARE(renameWithoutReplacing(source, target, &exists, &reason), renamed);
    if (renamed) {
        QCOMPARE(entryAt(target), QByteArray("file the finished file"));
        QCOMPARE(entryAt(source), QByteArray("nothing"));
        return;
    }
    QCOMPARE(exists, !holder.isEmpty());
    QVERIFY(!reason.isEmpty());
    QCOMPARE(entryAt(target), held);
    QCOMPARE(entryAt(source), sourceThere ? QByteArray("file the finished file") : QByteArray("nothing"));
}

QTEST_GUILESS_MAIN(TestExclusiveRename)
#include "tst_exclusiverename.moc"
