// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <khostsettings.h>

#include <kenvironmentguard.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

// Where a host option comes from: an explicit value, then VANTILE_<KEY>, then the
// settings file, then the caller's fallback.
class TestHostSettings : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void layersInOrder_data();
    void layersInOrder();
    void keepsCommasInFileValues();
    void missingFileLeavesLayerEmpty();
    void readsWhileTheHostSets();
    void flagsRefuseWhatIsNeitherYesNorNo_data();
    void flagsRefuseWhatIsNeitherYesNorNo();

private:
    QString writeFile(const QByteArray &contents);

    QTemporaryDir m_dir;
};

// Explicit values and the loaded file are static state, so without this one row's values would
// decide the result of the next.
void TestHostSettings::cleanup()
{
    KHostSettings::reset(KHostSettings::CloudDiskDir);
    KHostSettings::reset(KHostSettings::LosslessPictures);
    KHostSettings::loadFile(QString());
}

// Every call replaces the same file, and Truncate keeps a shorter text from leaving the tail of a
// longer one. The file is closed on return, so loadFile() can read all of it. An empty path
// reports a failed write.
QString TestHostSettings::writeFile(const QByteArray &contents)
{
    const QString path = m_dir.filePath(QStringLiteral("vantile-host.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return QString();
    return path;
}

// An empty string stands for a layer that is not set. Each row adds one layer above those of the
// row before, and the expected value moves to the new layer.
void TestHostSettings::layersInOrder_data()
{
    QTest::addColumn<QString>("explicitValue");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing set") << "" << "" << "" << "fallback";
    QTest::newRow("file") << "" << "" << "/from/file" << "/from/file";
    QTest::newRow("environment over file") << "" << "/from/env" << "/from/file" << "/from/env";
    QTest::newRow("explicit over all") << "/explicit" << "/from/env" << "/from/file" << "/explicit";
}

void TestHostSettings::layersInOrder()
{
    QFETCH(QString, explicitValue);
    QFETCH(QString, environment);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    // A row without a file value still loads a file, but an empty one, so the lookup has to fall
    // through a file that lacks the key.
    const QString path = writeFile(file.isEmpty() ? QByteArray() : "cloud_disk_dir=" + file.toUtf8() + '\n');
    QVERIFY(!path.isEmpty());
    KHostSettings::loadFile(path);
    KEnvironmentGuard variables;
    // The variable is set or removed on every row, since one left in the environment of whoever
    // runs the tests would win over the file.
    if (environment.isEmpty())
        variables.unset("VANTILE_CLOUD_DISK_DIR");
    else
        variables.set("VANTILE_CLOUD_DISK_DIR", environment.toUtf8());
    if (!explicitValue.isEmpty())
        KHostSettings::setValue(KHostSettings::CloudDiskDir, explicitValue);
    QCOMPARE(KHostSettings::value(KHostSettings::CloudDiskDir, QStringLiteral("fallback")).toString(), expected);
}

void TestHostSettings::keepsCommasInFileValues()
{
    // A reader that takes commas as list separators, as QSettings does with INI files, would
    // return the list "/srv/a", "b", and toString() of a list of two is empty.
    KHostSettings::loadFile(writeFile("cloud_disk_dir=/srv/a,b\nscale_factor=1.5\n"));
    QCOMPARE(KHostSettings::value(KHostSettings::CloudDiskDir).toString(), QStringLiteral("/srv/a,b"));
    QCOMPARE(KHostSettings::value(KHostSettings::ScaleFactor).toDouble(), 1.5);
}

void TestHostSettings::missingFileLeavesLayerEmpty()
{
    KHostSettings::loadFile(writeFile("cloud_disk_dir=/from/file\n"));
    // Loading replaces the file layer, it does not merge: the value read from the first file must
    // be gone even though the second one cannot be opened.
    KHostSettings::loadFile(m_dir.filePath(QStringLiteral("missing.conf")));
    QCOMPARE(KHostSettings::value(KHostSettings::CloudDiskDir, QStringLiteral("fallback")).toString(),
             QStringLiteral("fallback"));
}

// The deck renderer's worker reads the converter's settings while the host's thread sets
// others; the table grows and shrinks under the reader.
void TestHostSettings::readsWhileTheHostSets()
{
    // Set before the reader starts and left alone until cleanup(), so any other value the reader
    // sees is a wrong read.
    KHostSettings::setValue(KHostSettings::CloudDiskDir, QStringLiteral("/kept"));
    std::atomic<bool> bDone{false};
    std::atomic<int> nWrongReads{0};
    // No check that can return early may stand between here and join(): destroying a thread that
    // is still joinable ends the process.
    std::thread reader([&] {
        while (!bDone) {
            if (KHostSettings::value(KHostSettings::CloudDiskDir).toString() != QLatin1String("/kept"))
                ++nWrongReads;
        }
    });
    QVector<QByteArray> keys;
    for (int i = 0; i < 200; ++i)
        keys.append("test_key_" + QByteArray::number(i));
    // Each round adds 200 keys, swaps the file layer and removes the keys again, which makes 10000
    // insertions and as many removals while the reader looks up its key.
    for (int round = 0; round < 50; ++round) {
        for (const QByteArray &key : keys)
            KHostSettings::setValue(key.constData(), round);
        KHostSettings::loadFile(writeFile("scale_factor=" + QByteArray::number(round) + '\n'));
        for (const QByteArray &key : keys)
            KHostSettings::reset(key.constData());
    }
    // The reader loops until it sees this, so it has to come before join(). The count is read
    // after join(), when nothing can add to it any more.
    bDone = true;
    reader.join();
    QCOMPARE(nWrongReads.load(), 0);
}


// bRead is what flag() returns, that is, whether the setting could be understood; bExpected is the
// value it then stores. Where bRead is false, the stored value is not checked.
void TestHostSettings::flagsRefuseWhatIsNeitherYesNorNo_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("bRead");
    QTest::addColumn<bool>("bExpected");
    // An invalid QVariant makes the test set nothing, so this row gets the fallback.
    QTest::newRow("unset") << QVariant() << true << true;
    QTest::newRow("true") << QVariant(true) << true << true;
    // Case and surrounding spaces do not matter.
    QTest::newRow("Yes") << QVariant(QStringLiteral(" Yes ")) << true << true;
    QTest::newRow("1") << QVariant(QStringLiteral("1")) << true << true;
    QTest::newRow("false") << QVariant(false) << true << false;
    QTest::newRow("no") << QVariant(QStringLiteral("no")) << true << false;
    QTest::newRow("OFF") << QVariant(QStringLiteral("OFF")) << true << false;
    // A key set to an empty string is refused; it does not count as unset and so does not get the
    // fallback.
    QTest::newRow("empty") << QVariant(QString()) << false << false;
    QTest::newRow("maybe") << QVariant(QStringLiteral("maybe")) << false << false;
    QTest::newRow("2") << QVariant(QStringLiteral("2")) << false << false;
}

void TestHostSettings::flagsRefuseWhatIsNeitherYesNorNo()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, bRead);
    QFETCH(bool, bExpected);
    KEnvironmentGuard variables;
    // Without this the "unset" row could pick up a value from the environment instead of the
    // fallback.
    variables.unset("VANTILE_LOSSLESS_PICTURES");
    if (setting.isValid())
        KHostSettings::setValue(KHostSettings::LosslessPictures, setting);
    // Starts as the opposite of the expected value, so a flag() that returns true without storing
    // anything fails.
    bool bResult = !bExpected;
    QString error;
    // The fallback is true, so an unset key is told apart from one set to false.
    QCOMPARE(KHostSettings::flag(KHostSettings::LosslessPictures, true, &bResult, &error), bRead);
    if (bRead) {
        QCOMPARE(bResult, bExpected);
    } else {
        // The message has to name both the key and the refused value, so that the host's user can
        // find what to correct.
        QVERIFY2(error.contains(QLatin1String("lossless_pictures")), qPrintable(error));
        QVERIFY2(error.contains(setting.toString()), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestHostSettings)
#include "tst_khostsettings.moc"
