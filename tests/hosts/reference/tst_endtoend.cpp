// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole flow as a user goes through it: vantile-host opens a deck, loads the plug-in
// library and calls its exported entry points, and its script driver clicks through the
// dialog. What comes out is judged by independent readers, the events by the collector's
// file; failures must end on the right page and leave the host ready for the next export.
#include "kscriptedhost.h"

#include <kdeckjudge.h>
#include <kdeckpackage.h>

#include <kpptxwriter.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString Sample = QStringLiteral(VANTILE_SAMPLE_DECK);

// An event as "name key=value ...", keys sorted; the values that change from run to
// run ("time", "plugin_version") are written as "*" when they are well formed.
QString describe(const KScriptedHost::Event &event)
{
    QStringList keys = event.params.keys();
    keys.sort();
    QString text = event.strName;
    for (const QString &key : keys) {
        QString value = event.params.value(key).toString();
        bool isNumber = false;
        if ((key == QLatin1String("time") && value.toDouble(&isNumber) >= 0 && isNumber)
            || (key == QLatin1String("plugin_version") && !value.isEmpty()))
            value = QStringLiteral("*");
        text += QStringLiteral(" %1=%2").arg(key, value);
    }
    return text;
}

QStringList describe(const QVector<KScriptedHost::Event> &events)
{
    QStringList texts;
    for (const KScriptedHost::Event &event : events)
        texts << describe(event);
    return texts;
}

// The events of one launch from the File menu (or the toolbar) by a signed-in user.
QStringList launched(int slides, const QString &from = QStringLiteral("orp_filemenu"))
{
    return {QStringLiteral("pictureppt_show plugin_version=* role=Login type=show_homepage"),
            QStringLiteral("pictureppt_start from=%1 plugin_version=* role=Login slide_count=%2").arg(from).arg(slides)};
}

QString started(int slides, const QString &option = QStringLiteral("without_upload"))
{
    return QStringLiteral("pictureppt_startppt option=%1 plugin_version=* role=Login slide_count=%2").arg(option).arg(slides);
}

QString ended(const QString &outcome)
{
    return QStringLiteral("pictureppt_endppt outcome=%1 plugin_version=* time=*").arg(outcome);
}

// Told once the cloud service has answered for the copy.
QString endedWithBackup(const QString &backup)
{
    return QStringLiteral("pictureppt_endppt backup=%1 outcome=success plugin_version=* time=*").arg(backup);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A tmpfs mounted for the length of a test, where the machine allows mounting.
class KMountedFolder
{
public:
    KMountedFolder(const QString &folder, const QString &options)
        : m_strFolder(folder)
    {
        QDir().mkpath(folder);
        m_bMounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                 QStringLiteral("-o"), options,
                                                                 QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~KMountedFolder()
    {
        if (m_bMounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_strFolder});
    }
    bool isMounted() const { return m_bMounted; }

private:
    Q_DISABLE_COPY(KMountedFolder) // owns the mount
    QString m_strFolder;
    bool m_bMounted = false;
};

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exportsThroughTheDialog_data();
    void exportsThroughTheDialog();
    void failuresLeaveTheHostUsable_data();
    void failuresLeaveTheHostUsable();

private:
    QString longDeck();

    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TestEndToEnd::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
}

void TestEndToEnd::exportsThroughTheDialog_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QByteArray>("steps");      // from the home page to the dialog's end
    QTest::addColumn<QStringList>("lastEvents"); // after the export started
    QTest::addColumn<bool>("backedUp");
    const QString corpus = QStringLiteral(VANTILE_CORPUS_DIR);
    QTest::newRow("16:9 with a hidden slide, View document")
        << corpus + QStringLiteral("/testPPT_various2.pptx")
        << QByteArray("click start\nwait overlay\nwait success\nclick view\nwait active testPPT_various2_*.pptx\n")
        << QStringList{started(10), ended("success"), "pictureppt_successppt plugin_version=* user_click=click_word"}
        << false;
    QTest::newRow("4:3 backed up to the cloud, cloud location")
        << corpus + QStringLiteral("/AllSlidesConverterSC.pptx")
        << QByteArray("click backup\nclick start\nwait success\nwait backed-up\nclick cloud\nwait closed\n")
        << QStringList{started(5, "upload_to_cloud"), endedWithBackup("done"),
                       "pictureppt_successppt plugin_version=* user_click=click_cloud"}
        << true;
}

// Through the File menu entry point to the success page; the result passes the judges.
void TestEndToEnd::exportsThroughTheDialog()
{
    QFETCH(QString, deck);
    QFETCH(QByteArray, steps);
    QFETCH(QStringList, lastEvents);
    QFETCH(bool, backedUp);
    const QString output = m_pDir->filePath(QStringLiteral("out"));
    const QString cloud = m_pDir->filePath(QStringLiteral("cloud"));
    QVERIFY(QDir().mkpath(output));
    KScriptedHost host(m_pDir->path());
    host.setVariable(QStringLiteral("VANTILE_CLOUD_DISK_DIR"), cloud);
    const int slides = lastEvents.first().section(QStringLiteral("slide_count="), 1).toInt();
    QVERIFY2(host.run("sign-in alice\nopen " + deck.toUtf8() + "\nwait slides\nstart file-menu\nwait home\n"
                      "directory " + output.toUtf8() + '\n' + steps) == 0,
             qPrintable(host.messages()));

    const QStringList written = filesIn(output);
    QCOMPARE(written.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^%1_\\d+\\.pptx$").arg(QRegularExpression::escape(QFileInfo(deck).completeBaseName())))
                 .match(written.first()).hasMatch(),
             qPrintable(written.first()));
    QCOMPARE(describe(host.events()), launched(slides) + lastEvents);
    // The upload's answer arrives later; the file is on the cloud disk by the end of the run.
    QDirIterator uploaded(cloud, {written.first()}, QDir::Files, QDirIterator::Subdirectories);
    QCOMPARE(uploaded.hasNext(), backedUp);

    const QString work = m_pDir->filePath(QStringLiteral("judging"));
    QVERIFY(QDir().mkpath(work));
    const KDeckJudge::Verdict verdict =
        KDeckJudge(QStringLiteral(VANTILE_TOOLS_DIR)).judge(deck, QDir(output).filePath(written.first()), work);
    QVERIFY2(verdict.strProblem.isEmpty(), qPrintable(verdict.strProblem));
    QCOMPARE(verdict.nSlides, slides);
}

QString TestEndToEnd::longDeck()
{
    // Enough slides that a cancel lands in the middle of the export.
    const QString picture = m_pDir->filePath(QStringLiteral("slide.png"));
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(0x4A, 0x7B, 0xB7));
    const QString deck = m_pDir->filePath(QStringLiteral("Long deck.pptx"));
    QString error;
    if (!image.save(picture)
        || !KPptxWriter::write(deck, 12192000, 6858000, QVector<KPptxPictureSlide>(150, KPptxPictureSlide(picture)), &error))
        return QString();
    return deck;
}

void TestEndToEnd::failuresLeaveTheHostUsable_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("a deck LibreOffice rejects") << "rejected";
    QTest::newRow("a folder that cannot be written") << "unwritable";
    QTest::newRow("a full disk") << "full";
    QTest::newRow("a cancel in the middle") << "cancel";
}

// Each failure ends on its page with nothing left behind, and the next export from the
// same host succeeds.
void TestEndToEnd::failuresLeaveTheHostUsable()
{
    QFETCH(QString, failure);
    const QString good = m_pDir->filePath(QStringLiteral("good"));
    const QString bad = m_pDir->filePath(QStringLiteral("bad"));
    QVERIFY(QDir().mkpath(good) && QDir().mkpath(bad));
    QString deck = Sample;
    QByteArray steps;
    QStringList events;
    std::unique_ptr<KMountedFolder> mount;
    const QByteArray failed = "click start\nwait failure\nclick back\nwait home\n";
    if (failure == QLatin1String("rejected")) {
        // Packed with bzip2, which the host reads and LibreOffice does not.
        const QString rejected = m_pDir->filePath(QStringLiteral("Rejected.pptx"));
        QVERIFY(QFile::copy(Sample, rejected));
        QVERIFY(QFile::setPermissions(rejected, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(KDeckPackage::recompress(rejected, 12));
        steps = "open " + rejected.toUtf8() + "\nstart file-menu\nwait home\ndirectory " + good.toUtf8() + '\n'
                + failed + "click close\nwait closed\nopen " + Sample.toUtf8()
                + "\nstart file-menu\nwait home\ndirectory " + good.toUtf8() + "\nclick start\nwait success\n";
        events = launched(4) + QStringList{started(4), ended("fail"),
                                           "pictureppt_clickbuttn plugin_version=* role=Login user_click=back",
                                           "pictureppt_clickbuttn plugin_version=* role=Login time=* user_click=close"}
                 + launched(4) + QStringList{started(4), ended("success")};
    } else {
        if (failure == QLatin1String("unwritable") && geteuid() != 0) {
            QVERIFY(QFile::setPermissions(bad, QFile::ReadOwner | QFile::ExeOwner));
        } else if (failure != QLatin1String("cancel")) {
            // Root writes anywhere on a disk: a read-only or a nearly full file system it is.
            mount = std::make_unique<KMountedFolder>(
                bad, failure == QLatin1String("full") ? QStringLiteral("size=48k") : QStringLiteral("ro,size=1m"));
            if (!mount->isMounted())
                QSKIP("this machine does not allow mounting a small tmpfs");
        }
        if (failure == QLatin1String("cancel")) {
            deck = longDeck();
            QVERIFY(!deck.isEmpty());
            steps = "open " + deck.toUtf8() + "\nwait slides\nstart file-menu\nwait home\ndirectory " + bad.toUtf8()
                    + "\nclick start\nwait overlay\nclick cancel\nwait home\n";
            events = launched(150) + QStringList{started(150), ended("cancel")};
        } else {
            steps = "open " + deck.toUtf8() + "\nwait slides\nstart file-menu\nwait home\ndirectory " + bad.toUtf8()
                    + '\n' + failed;
            events = launched(4) + QStringList{started(4), ended("fail"),
                                               "pictureppt_clickbuttn plugin_version=* role=Login user_click=back"};
        }
        const int slides = failure == QLatin1String("cancel") ? 150 : 4;
        steps += "directory " + good.toUtf8() + "\nclick start\nwait success\n";
        events += QStringList{started(slides), ended("success")};
    }
    KScriptedHost host(m_pDir->path());
    const QString temporary = m_pDir->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    host.setVariable(QStringLiteral("TMPDIR"), temporary);
    QVERIFY2(host.run("sign-in alice\n" + steps) == 0, qPrintable(host.messages()));

    QCOMPARE(describe(host.events()), events);
    QVERIFY2(filesIn(bad).isEmpty(), qPrintable(filesIn(bad).join(QLatin1Char(' '))));
    QCOMPARE(filesIn(good).size(), 1);
    // Nothing of the host's own is left in the temporary folder either.
    QCOMPARE(QDir(temporary).entryList({QStringLiteral("vantile-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
