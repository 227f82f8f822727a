// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <avelservice_types.h>
#include <cloudhelper.h>
#include <kavelipcrequests.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kprogramrun.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

const QString CloudFolder = QStringLiteral("cloud/app/vantile");

// Holds the cloud service's copies for as long as it lives, whatever a test's outcome.
class KUploadHold
{
public:
    KUploadHold() { holdAvelIpcUploads(true); }
    ~KUploadHold() { holdAvelIpcUploads(false); }
    Q_DISABLE_COPY(KUploadHold) // releases the copies once
};

// Hears the cloud service's answers as the plug-in's helper does, by slots the IPC
// library calls by name, and notes the thread each came on.
class KAnswerReceiver : public QObject
{
    Q_OBJECT
public:
    // Answers heard by every receiver, alive or not.
    static std::atomic<int> s_nAnswers;

    std::atomic<int> nAnswers{0};
    std::atomic<int> nResultCode{-1};
    std::atomic<QThread *> pAnsweredOn{nullptr};
    // Raised by the caller around its call: an answer must never come from inside it.
    std::atomic<bool> bCalling{false};
    std::atomic<bool> bAnsweredInsideTheCall{false};

public slots:
    void onUploadFileFinished(bool, const QString &, const orra::avel::UploadFilesToCloudResult &result)
    {
        heard(result.resultCode);
    }
    void onOpenDirFinished(bool, const QString &, const orra::avel::OpenVirtualCloudDiskResult &result)
    {
        heard(result.resultCode);
    }

private:
    void heard(int resultCode)
    {
        pAnsweredOn = QThread::currentThread();
        bAnsweredInsideTheCall = bAnsweredInsideTheCall || bCalling;
        nResultCode = resultCode;
        ++nAnswers;
        ++s_nAnswers;
    }
};

std::atomic<int> KAnswerReceiver::s_nAnswers{0};

QString send(KAnswerReceiver *receiver, const QString &method, QGenericArgument argument, const char *slot)
{
    receiver->bCalling = true;
    const QString requestId = AvelIpcAsynCallEx(method, argument, receiver, slot);
    receiver->bCalling = false;
    return requestId;
}

QString sendUpload(KAnswerReceiver *receiver, const QString &deck, const QString &cloudDir)
{
    orra::avel::UploadFilesToCloudArg arg;
    arg.__set_userId("alice");
    arg.__set_srcFiles({QDir::toNativeSeparators(deck).toStdString()});
    arg.__set_cloudPath(cloudDir.toStdString());
    arg.__set_userData(deck.toStdString());
    return send(receiver, QStringLiteral("uploadFilesToCloud"), QGenericArgument("UploadFilesToCloudArg", &arg),
                "onUploadFileFinished");
}

QString sendOpenFolder(KAnswerReceiver *receiver, const QString &cloudDir)
{
    orra::avel::OpenVirtualCloudDiskArg arg;
    arg.__set_userId("alice");
    arg.__set_cloudPath(cloudDir.toStdString());
    return send(receiver, QStringLiteral("openVirtualCloudDisk"), QGenericArgument("OpenVirtualCloudDiskArg", &arg),
                "onOpenDirFinished");
}

// The files below a folder, relative to it: what an upload left.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Copies into the cloud disk run off the caller's thread: the caller's events keep
// running, the answer comes on the receiver's thread or not at all, and quitting
// mid-copy keeps the backup whole and leaves nothing else.
class TestCloudUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyKeepsTheCallersEventsRunning();
    void answerComesOnTheReceiversThread_data();
    void answerComesOnTheReceiversThread();
    void receiverDeletedMidCopyHearsNothing();
    void quittingMidCopyKeepsTheBackup_data();
    void quittingMidCopyKeepsTheBackup();
    void requestsAreKeptOnlyWhileATestAsks();

private:
    QString partialFile() const;

    QTemporaryDir m_tempDir;
    QString m_strDisk;
    QString m_strDeck;
    QByteArray m_deckBytes;
};

void TestCloudUpload::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    m_strDisk = m_tempDir.filePath(QStringLiteral("disk"));
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_strDisk);
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    // Several of the copy's blocks, so that a copy can be held half-way.
    for (int i = 0; m_deckBytes.size() < 300 * 1024; ++i)
        m_deckBytes += QByteArray::number(i) + ' ';
    m_strDeck = m_tempDir.filePath(QStringLiteral("deck.pptx"));
    QFile deck(m_strDeck);
    QVERIFY(deck.open(QIODevice::WriteOnly) && deck.write(m_deckBytes) == m_deckBytes.size());
}

void TestCloudUpload::init()
{
    QVERIFY(QDir(m_strDisk).removeRecursively());
}

void TestCloudUpload::cleanup()
{
    // Every copy a test started ends before the next test looks at the disk.
    QTRY_COMPARE(avelIpcUploadsUnderWay(), 0);
}

QString TestCloudUpload::partialFile() const
{
    const QDir folder(m_strDisk + QLatin1Char('/') + CloudFolder);
    const QStringList partials =
        folder.entryList({QStringLiteral(".deck.pptx.vantile-upload-*")}, QDir::Files | QDir::Hidden);
    return partials.size() == 1 ? folder.filePath(partials.first()) : QString();
}

// With the old copy inside the call, the call would not return while the copy is held.
void TestCloudUpload::copyKeepsTheCallersEventsRunning()
{
    QSignalSpy answers(CloudHelper::instance(), &CloudHelper::uploadFileFinished);
    bool timerFired = false;
    {
        const KUploadHold hold;
        CloudHelper::instance()->uploadFilesToCloud(m_strDeck, CloudFolder);
        QTimer::singleShot(0, this, [&timerFired] { timerFired = true; });

        QTRY_VERIFY(!partialFile().isEmpty());
        QTRY_VERIFY(timerFired);
        QCOMPARE(avelIpcUploadsUnderWay(), 1);
        QCOMPARE(answers.count(), 0);
        QCOMPARE(filesBelow(m_strDisk), QStringList{QDir(m_strDisk).relativeFilePath(partialFile())});
    }
    QTRY_COMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0), (QVariantList{m_strDeck, true}));
    QCOMPARE(filesBelow(m_strDisk), QStringList{CloudFolder + QStringLiteral("/deck.pptx")});
    QCOMPARE(contents(m_strDisk + QLatin1Char('/') + CloudFolder + QStringLiteral("/deck.pptx")), m_deckBytes);
}

void TestCloudUpload::answerComesOnTheReceiversThread_data()
{
    QTest::addColumn<bool>("receiverOnAThreadOfItsOwn");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("cloudDir");
    QTest::addColumn<int>("resultCode");

    for (const bool ownThread : {false, true}) {
        const QByteArray where = ownThread ? "receiver on a thread of its own: " : "receiver on the GUI thread: ";
        QTest::newRow(where + "upload copied on a worker")
            << ownThread << "upload" << CloudFolder << int(orra::avel::ResultCode::Succeeded);
        QTest::newRow(where + "upload refused at once")
            << ownThread << "upload" << "../outside" << int(orra::avel::ResultCode::FailedOnInvalidParameters);
        QTest::newRow(where + "cloud folder opened at once")
            << ownThread << "open" << CloudFolder << int(orra::avel::ResultCode::Succeeded);
    }
}

void TestCloudUpload::answerComesOnTheReceiversThread()
{
    QFETCH(bool, receiverOnAThreadOfItsOwn);
    QFETCH(QString, request);
    QFETCH(QString, cloudDir);
    QFETCH(int, resultCode);

    QThread receiverThread;
    auto receiver = std::make_unique<KAnswerReceiver>();
    if (receiverOnAThreadOfItsOwn) {
        receiverThread.start();
        receiver->moveToThread(&receiverThread);
    }
    // Sent from the receiver's own thread, as the plug-in sends from its helper's.
    const QString deck = m_strDeck;
    QString requestId;
    QVERIFY(QMetaObject::invokeMethod(
        receiver.get(),
        [receiver = receiver.get(), request, cloudDir, deck, &requestId] {
            requestId = request == QLatin1String("upload") ? sendUpload(receiver, deck, cloudDir)
                                                           : sendOpenFolder(receiver, cloudDir);
        },
        receiverOnAThreadOfItsOwn ? Qt::BlockingQueuedConnection : Qt::DirectConnection));
    QVERIFY(!requestId.isEmpty());

    QTRY_COMPARE(receiver->nAnswers.load(), 1);
    QCOMPARE(receiver->nResultCode.load(), resultCode);
    QCOMPARE(receiver->pAnsweredOn.load(), receiverOnAThreadOfItsOwn ? &receiverThread : QThread::currentThread());
    QVERIFY(!receiver->bAnsweredInsideTheCall);
    receiverThread.quit();
    QVERIFY(receiverThread.wait());
}

// The copy goes on and the backup is kept; only the answer has nobody left to hear it.
void TestCloudUpload::receiverDeletedMidCopyHearsNothing()
{
    const int answersBefore = KAnswerReceiver::s_nAnswers;
    {
        const KUploadHold hold;
        auto gone = std::make_unique<KAnswerReceiver>();
        QVERIFY(!sendUpload(gone.get(), m_strDeck, CloudFolder).isEmpty());
        QTRY_VERIFY(!partialFile().isEmpty());
        gone.reset();
    }
    QTRY_COMPARE(avelIpcUploadsUnderWay(), 0);
    QCOMPARE(filesBelow(m_strDisk), QStringList{CloudFolder + QStringLiteral("/deck.pptx")});

    // An answer sent after the first one's comes after it: once this one is heard, the
    // first would have been.
    KAnswerReceiver alive;
    QVERIFY(!sendOpenFolder(&alive, CloudFolder).isEmpty());
    QTRY_COMPARE(alive.nAnswers.load(), 1);
    QCOMPARE(KAnswerReceiver::s_nAnswers - answersBefore, 1);
}

void TestCloudUpload::quittingMidCopyKeepsTheBackup_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("events"); // what the events file holds afterwards

    QTest::newRow("the application object ends")
        << "end-application" << QByteArray("copying\nfinished\n")
        << QStringList{QStringLiteral("pictureppt_endppt outcome=success backup=done")};
    // Nothing is left in the process to hear the answer.
    QTest::newRow("the process exits with it alive") << "exit" << QByteArray("copying\n") << QStringList();
}

// The user asked for the backup and would never hear that it was lost: the host's end
// waits for the copy rather than throw it away, and the export's end event, which waits
// for the copy's answer, is posted with it.
void TestCloudUpload::quittingMidCopyKeepsTheBackup()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, output);
    QFETCH(QStringList, events);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString eventsFile = m_strDisk + QStringLiteral(".events");
    environment.insert(QStringLiteral("VANTILE_EVENTS_FILE"), eventsFile);
    const KProgramRun run =
        KProgramRun::run(QStringLiteral(QUITMIDUPLOAD_PATH), {m_strDisk, m_strDeck, how}, environment);

    QVERIFY2(run.nExitCode == 0, run.errors.constData());
    QCOMPARE(run.output, output);
    QStringList posted;
    for (const QByteArray &line : contents(eventsFile).split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QJsonObject params = event.value(QStringLiteral("params")).toObject();
        posted.append(QStringLiteral("%1 outcome=%2 backup=%3")
                          .arg(event.value(QStringLiteral("name")).toString(),
                               params.value(QStringLiteral("outcome")).toString(),
                               params.value(QStringLiteral("backup")).toString()));
    }
    QFile::remove(eventsFile);
    QCOMPARE(posted, events);
    QCOMPARE(filesBelow(m_strDisk), QStringList{CloudFolder + QStringLiteral("/deck.pptx")});
    QCOMPARE(contents(m_strDisk + QLatin1Char('/') + CloudFolder + QStringLiteral("/deck.pptx")), m_deckBytes);
    QCOMPARE(contents(m_strDeck), m_deckBytes);
}

// A host sends for as long as it runs, and nothing in it reads what it sent.
void TestCloudUpload::requestsAreKeptOnlyWhileATestAsks()
{
    KAnswerReceiver receiver;
    QVERIFY(!sendOpenFolder(&receiver, CloudFolder).isEmpty());
    QCOMPARE(avelIpcRequests().size(), 0);

    recordAvelIpcRequests(true);
    const QString requestId = sendOpenFolder(&receiver, CloudFolder);
    const QVector<KAvelIpcRequest> kept = avelIpcRequests();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().requestId, requestId);
    QCOMPARE(kept.first().method, QStringLiteral("openVirtualCloudDisk"));
    QVERIFY(kept.first().bytes.contains(CloudFolder.toUtf8()));

    recordAvelIpcRequests(false);
    QCOMPARE(avelIpcRequests().size(), 0);
    QVERIFY(!sendOpenFolder(&receiver, CloudFolder).isEmpty());
    QCOMPARE(avelIpcRequests().size(), 0);
    QTRY_COMPARE(receiver.nAnswers.load(), 3);
}

VANTILE_HOST_TEST_MAIN(TestCloudUpload)
#include "tst_cloudupload.moc"
