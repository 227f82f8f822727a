// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbinarystream.h"

#include <cloudhelper.h>
#include <kavelipcrequests.h>
#include <kcloudservice.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <klinklessdisk.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using orra::avel::ResultCode;

namespace {

// The service's answer to one request, heard in this thread: at once, or once a copy is
// done on a worker; FailedOnIpc when none came.
KCloudService::Answer answerOf(const QString &method, const std::string &bytes)
{
    QObject caller;
    bool heard = false;
    KCloudService::Answer answer{orra::avel::ResultCode::FailedOnIpc, {}, {}, {}};
    // The callback writes into this function's locals by reference, so the wait below has to end
    // before they go out of scope.
    KCloudService::handle(method, bytes, &caller, [&](const KCloudService::Answer &given) {
        answer = given;
        heard = true;
    });
    // qWaitFor checks the flag before it waits, so an answer given inside handle() returns at
    // once. Otherwise it runs the event loop, which lets an answer queued from a worker reach this
    // thread, for at most its default five seconds.
    if (!QTest::qWaitFor([&heard] { return heard; }))
        qWarning("No answer to %s", qPrintable(method));
    return answer;
}

// Files and folders below a folder, relative to it, to see what a request left behind.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    // Hidden is needed because a copy under way has a name that starts with a dot; without it a
    // leftover partial file would go unseen.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order; sorted, the lists and any failure message read the same on
    // each run.
    entries.sort();
    return entries;
}

// Entries of the second list that the first lacks, in the second's order: from {decks, disk} to
// {decks, disk, disk/cloud} it gives {disk/cloud}. Only names are compared, so a removed entry or
// a file whose content changed does not show up here.
QStringList added(const QStringList &before, const QStringList &after)
{
    QStringList entries;
    for (const QString &entry : after) {
        if (!before.contains(entry))
            entries.append(entry);
    }
    return entries;
}

} // namespace

// The cases share one temporary folder, one CloudHelper instance and the host settings, and Qt
// Test runs them in the order declared here, so files and recorded requests of earlier cases are
// still there for later ones. That is why a case takes a count or a folder listing first and
// checks only the difference.
class TestCloudHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void instanceIsOneObject();
    void signedOutSendsNothing();
    void uploadSendsNativeSourceAndUnchangedUserData();
    // An answer that failed on the IPC carries no file; the request it answers names it.
    void uploadAnswerWithoutFileNamesTheSentFile();
    void uploadAnswerSuccess_data();
    void uploadAnswerSuccess();
    void uploadLandsInCloudDisk_data();
    void uploadLandsInCloudDisk();
    void uploadKeepsEveryBackup_data();
    void uploadKeepsEveryBackup();
    void serviceAnswersOnlyTheSignedInUser_data();
    void serviceAnswersOnlyTheSignedInUser();

private:
    QString writeDeck(const QString &name);

    // Holds the decks that are uploaded as well as the cloud disk, and is removed with everything
    // in it when the test object goes.
    QTemporaryDir m_tempDir;
    QString m_strDiskDir;
};

void TestCloudHelper::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    // The disk sits one level down, so that a path leaving it would land in the temporary folder.
    m_strDiskDir = m_tempDir.filePath(QStringLiteral("disk"));
    // Set once for all cases; init() puts back only the user, so a case that changed the disk
    // folder would change it for the cases after it.
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_strDiskDir);
    // Must be on before the first upload, since cases find their own request by how far the
    // recorded list has grown.
    recordAvelIpcRequests(true);
}

// Runs before each case and each data row. Some cases sign the user out or sign in another one,
// and this undoes it, so the others can count on "alice".
void TestCloudHelper::init()
{
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
}

// Writes a small deck whose text is "deck " and its name, so a copy can be recognised by content.
// QVERIFY cannot be used in a function that returns a value, so failure is an empty path, which
// callers check. Writing the same name again replaces the file, as happens for each row of a
// data-driven case.
QString TestCloudHelper::writeDeck(const QString &name)
{
    // Beside the disk folder, not in it, so the source is never mistaken for something an upload
    // put on the disk.
    const QString path = m_tempDir.filePath(QStringLiteral("decks/") + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("deck " + name.toUtf8()) < 0)
        return QString();
    return path;
}

void TestCloudHelper::instanceIsOneObject()
{
    CloudHelper *helper = CloudHelper::instance();
    QVERIFY(helper);
    QCOMPARE(CloudHelper::instance(), helper);
    // As a child of the application object the helper is deleted with it, so the pointer must not
    // be used after that.
    QCOMPARE(helper->parent(), QCoreApplication::instance());
}

void TestCloudHelper::signedOutSendsNothing()
{
    KHostSettings::setValue(KHostSettings::SignedInUser, QString());
    const QString deck = writeDeck(QStringLiteral("signedout.pptx"));
    QVERIFY(!deck.isEmpty());
    CloudHelper *helper = CloudHelper::instance();
    QSignalSpy answers(helper, &CloudHelper::uploadFileFinished);
    // Requests of earlier cases stay in the record, so the number before is the reference, not
    // zero.
    const int sentBefore = avelIpcRequests().size();
    const QStringList entriesBefore = entriesBelow(m_tempDir.path());

    QVERIFY(!helper->isLogin());
    helper->uploadFilesToCloud(deck, QStringLiteral("cloud/app/vantile"));
    helper->openVirtualCloudDisk(QStringLiteral("cloud/app/vantile"));
    helper->login(); // headless: stays signed out
    // An answer may be queued to this thread; without this pass of the event loop the spy would
    // read zero even if one were on its way.
    QCoreApplication::processEvents();

    QCOMPARE(avelIpcRequests().size(), sentBefore);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!helper->isLogin());
    QCOMPARE(added(entriesBefore, entriesBelow(m_tempDir.path())), QStringList());
}

void TestCloudHelper::uploadSendsNativeSourceAndUnchangedUserData()
{
    const QString deck = writeDeck(QStringLiteral("separators.pptx"));
    QVERIFY(!deck.isEmpty());
    const int sentBefore = avelIpcRequests().size();
    QSignalSpy answers(CloudHelper::instance(), &CloudHelper::uploadFileFinished);

    QVERIFY(CloudHelper::instance()->isLogin());
    CloudHelper::instance()->uploadFilesToCloud(deck, QStringLiteral("cloud/app/vantile"));
    // The answer comes through the event loop, so this waits for it. It also keeps the answer from
    // arriving in the next case, where it would be counted as that case's own.
    QTRY_COMPARE(answers.count(), 1);

    const QVector<KAvelIpcRequest> requests = avelIpcRequests();
    QCOMPARE(requests.size(), sentBefore + 1);
    // Refers into the local list, which therefore has to stay alive and unchanged for the checks
    // below.
    const KAvelIpcRequest &request = requests.last();
    QCOMPARE(request.method, QStringLiteral("uploadFilesToCloud"));
    QCOMPARE(request.typeName, QStringLiteral("UploadFilesToCloudArg"));
    // The stream is a temporary that lives to the end of this statement; that is enough, as read()
    // returns the record by value.
    const auto sent = KBinaryStream(request.bytes).read<orra::avel::UploadFilesToCloudArg>();
    QCOMPARE(sent.userId, std::string("alice"));
    QCOMPARE(sent.srcFiles, std::vector<std::string>{QDir::toNativeSeparators(deck).toStdString()});
    // The deck's path as Qt writes it, with forward slashes, while the source above has the
    // separators of the platform.
    QCOMPARE(sent.userData, deck.toStdString());
    QCOMPARE(sent.cloudPath, std::string("cloud/app/vantile"));
    QVERIFY(sent.createWhenNoExists);
    QVERIFY(sent.uploadFrom.empty());
    QVERIFY(sent.extraParam.empty());
}

void TestCloudHelper::uploadAnswerWithoutFileNamesTheSentFile()
{
    const QString deck = writeDeck(QStringLiteral("lostanswer.pptx"));
    QVERIFY(!deck.isEmpty());
    QSignalSpy answers(CloudHelper::instance(), &CloudHelper::uploadFileFinished);
    QVERIFY(CloudHelper::instance()->isLogin());
    const QString request = CloudHelper::instance()->uploadFilesToCloud(deck, QStringLiteral("cloud/app/vantile"));
    QVERIFY(!request.isEmpty());

    // Before the service's own answer, which is queued to this thread.
    orra::avel::UploadFilesToCloudResult result;
    // The file path is left unset on purpose: the helper can then learn the deck only from the
    // request's identifier passed below.
    result.__set_resultCode(ResultCode::FailedOnIpc);
    // The helper lives in this thread, so the slot runs inside this call and its signal has been
    // emitted when the call returns. The slot is found by name and argument type names, so
    // renaming either breaks this only at run time.
    QVERIFY(QMetaObject::invokeMethod(CloudHelper::instance(), "onUploadFileFinished", Q_ARG(bool, false),
                                      Q_ARG(QString, request),
                                      Q_ARG(orra::avel::UploadFilesToCloudResult, result)));

    // Compared without waiting: QTRY_COMPARE could run the event loop and let the service's own
    // answer in as well.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toString(), deck);
    QVERIFY(!answers.at(0).at(1).toBool());
    // The service's answer, so that it reaches no later case.
    QTRY_COMPARE(answers.count(), 2);
}

// The result code alone decides success. The two middle rows set bOk against the code to show that
// bOk does not count in either direction.
void TestCloudHelper::uploadAnswerSuccess_data()
{
    QTest::addColumn<bool>("bOk");
    QTest::addColumn<int>("resultCode");
    QTest::addColumn<bool>("success");

    QTest::newRow("Succeeded") << true << int(ResultCode::Succeeded) << true;
    QTest::newRow("Succeeded, bOk false") << false << int(ResultCode::Succeeded) << true;
    QTest::newRow("FailedOnRpc, bOk true") << true << int(ResultCode::FailedOnRpc) << false;
    QTest::newRow("FailedOnIpc, bOk false") << false << int(ResultCode::FailedOnIpc) << false;
}

void TestCloudHelper::uploadAnswerSuccess()
{
    QFETCH(bool, bOk);
    QFETCH(int, resultCode);
    QFETCH(bool, success);

    // The letter outside ASCII shows that the path survives the way through the record's UTF-8
    // string and back.
    const QString path = QStringLiteral("/home/zo\u00eb/deck.pptx");
    orra::avel::UploadFilesToCloudResult result;
    result.__set_resultCode(ResultCode::type(resultCode));
    result.__set_filePath(path.toStdString());
    QSignalSpy answers(CloudHelper::instance(), &CloudHelper::uploadFileFinished);

    // No upload was sent under this identifier, so the path reported has to come from the result
    // itself.
    QVERIFY(QMetaObject::invokeMethod(CloudHelper::instance(), "onUploadFileFinished", Q_ARG(bool, bOk),
                                      Q_ARG(QString, QStringLiteral("request")),
                                      Q_ARG(orra::avel::UploadFilesToCloudResult, result)));

    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toString(), path);
    QCOMPARE(answers.at(0).at(1).toBool(), success);
}

void TestCloudHelper::uploadLandsInCloudDisk_data()
{
    QTest::addColumn<QString>("cloudDir");
    // Relative to the temporary folder, not to the disk; empty when the upload must be refused.
    QTest::addColumn<QString>("landsAt");

    QTest::newRow("cloud folder") << "cloud/app/vantile" << "disk/cloud/app/vantile/landing.pptx";
    QTest::newRow("backslashes") << "cloud\\backslashed" << "disk/cloud/backslashed/landing.pptx";
    // Taken from the disk folder, cloud/.. leads back to disk, the second .. to the temporary
    // folder, so the copy would land in "outside" beside the disk, where the listing of the whole
    // temporary folder would show it.
    QTest::newRow("leaves through ..") << "cloud/../../outside" << QString();
    QTest::newRow("leaves through ..\\") << "cloud\\..\\..\\outside" << QString();
    QTest::newRow("absolute") << m_tempDir.filePath(QStringLiteral("outside")) << QString();
}

void TestCloudHelper::uploadLandsInCloudDisk()
{
    QFETCH(QString, cloudDir);
    QFETCH(QString, landsAt);

    const QString deck = writeDeck(QStringLiteral("landing.pptx"));
    QVERIFY(!deck.isEmpty());
    // Taken after the deck is written, so that the deck does not count as something the upload
    // added.
    const QStringList entriesBefore = entriesBelow(m_tempDir.path());
    QSignalSpy answers(CloudHelper::instance(), &CloudHelper::uploadFileFinished);

    CloudHelper::instance()->uploadFilesToCloud(deck, cloudDir);

    // A refused upload is answered too, with success false, so both kinds of row wait here in the
    // same way.
    QTRY_COMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toString(), deck);
    QCOMPARE(answers.at(0).at(1).toBool(), !landsAt.isEmpty());
    const QStringList entriesAdded = added(entriesBefore, entriesBelow(m_tempDir.path()));
    // A refusal has to come before anything is created: a folder made on the way would be listed
    // here as well.
    if (landsAt.isEmpty()) {
        QCOMPARE(entriesAdded, QStringList());
        return;
    }
    // Looked up rather than compared with the whole list, as the folders made for the copy are
    // listed too: the row with backslashes also adds disk/cloud/backslashed.
    QVERIFY2(entriesAdded.contains(landsAt), qPrintable(entriesAdded.join(QLatin1Char(' '))));
    for (const QString &entry : entriesAdded)
        QVERIFY2(entry.startsWith(QLatin1String("disk/")), qPrintable(entry));
    QFile landed(m_tempDir.filePath(landsAt));
    QVERIFY(landed.open(QIODevice::ReadOnly));
    QCOMPARE(landed.readAll(), QByteArray("deck landing.pptx"));
}

VANTILE_HOST_TEST_MAIN(TestCloudHelper)
// The cloud service does what a request asks only for the user signed in when it arrives,
// whichever request it is; a request it does not know, or cannot decode, it refuses.
void TestCloudHelper::serviceAnswersOnlyTheSignedInUser_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("signedIn");
    QTest::addColumn<int>("code");
    // The request always names "alice", so each row's outcome depends on who is signed in when the
    // service gets it.
    for (const char *method : {"uploadFilesToCloud", "openVirtualCloudDisk"}) {
        QTest::addRow("%s by the signed-in user", method) << method << "alice" << int(ResultCode::Succeeded);
        // Spaces around the stored name do not make it another user.
        QTest::addRow("%s by the signed-in user, spaced", method) << method << " alice " << int(ResultCode::Succeeded);
        QTest::addRow("%s after signing out", method) << method << "" << int(ResultCode::FailedOnNotLogined);
        QTest::addRow("%s after another user signed in", method) << method << "bob"
                                                                  << int(ResultCode::FailedOnAccountChanged);
    }
    // One letter more than a known method, and below one letter in other case: names have to match
    // exactly, not by their beginning or regardless of case.
    QTest::newRow("a method of another service") << "openVirtualCloudDisks" << "alice"
                                                 << int(ResultCode::FailedOnMethodNoFound);
    QTest::newRow("a method in other case") << "UploadFilesToCloud" << "alice" << int(ResultCode::FailedOnMethodNoFound);
}

void TestCloudHelper::serviceAnswersOnlyTheSignedInUser()
{
    QFETCH(QString, method);
    QFETCH(QString, signedIn);
    QFETCH(int, code);
    const QString deck = writeDeck(QStringLiteral("account.pptx"));
    QVERIFY(!deck.isEmpty());
    KBinaryStream stream;
    // Unknown methods get a well-formed record as well: "openVirtualCloudDisks" takes this branch,
    // "UploadFilesToCloud" with its capital the other. What is refused is then the name, not the
    // bytes.
    if (method.startsWith(QLatin1String("open"))) {
        orra::avel::OpenVirtualCloudDiskArg arg;
        arg.__set_userId("alice");
        arg.__set_cloudPath("cloud/app/vantile");
        arg.__set_createWhenNoExists(true);
        arg.write(&stream.protocol);
    } else {
        orra::avel::UploadFilesToCloudArg arg;
        arg.__set_userId("alice");
        arg.__set_srcFiles({deck.toStdString()});
        arg.__set_cloudPath("cloud/app/vantile");
        arg.__set_createWhenNoExists(true);
        arg.write(&stream.protocol);
    }
    // Changed only once the request is written, like a user who signs out or switches while a
    // request is on its way.
    KHostSettings::setValue(KHostSettings::SignedInUser, signedIn);
    const QStringList entriesBefore = entriesBelow(m_strDiskDir);
    // The record holds zero bytes; toStdString() keeps them because it copies by length.
    QCOMPARE(int(answerOf(method, stream.written().toStdString()).code), code);
    if (code != ResultCode::Succeeded)
        QCOMPARE(added(entriesBefore, entriesBelow(m_strDiskDir)), QStringList());
    // Bytes that are no record of the method's are refused as such, after the account is known.
    if (code == ResultCode::Succeeded)
        QCOMPARE(int(answerOf(method, std::string("\x0b\x00")).code),
                 int(ResultCode::FailedOnInvalidParameters));
}

#include "tst_cloudhelper.moc"

void TestCloudHelper::uploadKeepsEveryBackup_data()
{
    QTest::addColumn<qint64>("fileSizeLimit"); // bytes a file may grow to while copying; 0 for none
    QTest::addColumn<int>("refusal");          // of the cloud disk's file system (KLinklessDisk)
    QTest::addColumn<QString>("landsAt");       // empty when the copy fails
    QTest::addColumn<QString>("reason");
    // Another folder's export of the same name, backed up before.
    QTest::newRow("a name backed up before")
        << qint64(0) << int(KLinklessDisk::NoRefusal) << "disk/cloud/app/vantile/kept-2.pptx" << "";
    // As on FAT, exFAT and some network file systems, where the local export saves too.
    QTest::newRow("a disk without hard links")
        << qint64(0) << int(KLinklessDisk::NoHardLinks) << "disk/cloud/app/vantile/kept-2.pptx" << "";
    // With neither way of claiming a free name left to the file system, the upload still has to
    // end at kept-2.pptx and leave kept.pptx alone.
    QTest::newRow("a disk without hard links or a rename that refuses to replace")
        << qint64(0) << int(KLinklessDisk::NoHardLinksNorExclusiveRename) << "disk/cloud/app/vantile/kept-2.pptx" << "";
    // As a full disk cuts a copy short, with the system's words for it.
    QTest::newRow("a copy cut short") << qint64(4) << int(KLinklessDisk::NoRefusal) << "" << "file too large";
}

// An upload never destroys a backup: it copies beside the target and takes the next free
// name only once complete, and a failed copy leaves nothing, with its cause in the answer.
void TestCloudHelper::uploadKeepsEveryBackup()
{
    QFETCH(qint64, fileSizeLimit);
    QFETCH(int, refusal);
    QFETCH(QString, landsAt);
    QFETCH(QString, reason);
    const QString deck = writeDeck(QStringLiteral("kept.pptx"));
    QVERIFY(!deck.isEmpty());
    const QString older = m_tempDir.filePath(QStringLiteral("disk/cloud/app/vantile/kept.pptx"));
    // Only the older backup, whatever the rows before kept.
    QDir(QFileInfo(older).path()).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(older).path()));
    QFile olderFile(older);
    QVERIFY(olderFile.open(QIODevice::WriteOnly) && olderFile.write("older backup") > 0);
    // Closed so that the text is on disk before the upload starts, and so that the same object can
    // be opened again for reading at the end.
    olderFile.close();
    const QStringList entriesBefore = entriesBelow(m_tempDir.path());
    QSignalSpy answers(CloudHelper::instance(), &CloudHelper::uploadFileFinished);
    QSignalSpy failures(CloudHelper::instance(), &CloudHelper::uploadFileFailed);

    rlimit unlimited{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, the
    // write fails with an error instead, which the copy can report.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    // The deck's text "deck kept.pptx" is 14 bytes, so with a limit of 4 the copy breaks off
    // partway. The limit holds for the whole process, the worker included, so the deck and the
    // older backup must be written before it. Only the soft limit is lowered; the hard one stays,
    // as without privileges it could not be raised again.
    if (fileSizeLimit > 0) {
        const rlimit limited{rlim_t(fileSizeLimit), unlimited.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    {
        // Until the answer: the copy and its naming run on a worker meanwhile.
        const KLinklessDisk disk{KLinklessDisk::Refusal(refusal)};
        CloudHelper::instance()->uploadFilesToCloud(deck, QStringLiteral("cloud/app/vantile"));
        // Waiting inside this block keeps the refusal in force until the worker is done; it ends
        // with the object at the closing brace.
        QTRY_COMPARE(answers.count(), 1);
    }
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    // Only after the limit is lifted, since a write past it would otherwise meet the default
    // action again.
    std::signal(SIGXFSZ, previousSignal);

    QCOMPARE(answers.at(0).at(1).toBool(), !landsAt.isEmpty());
    // Read without waiting, so the failure signal has to be out by the time the answer has been
    // seen.
    QCOMPARE(failures.count(), landsAt.isEmpty() ? 1 : 0);
    if (landsAt.isEmpty())
        QCOMPARE(failures.at(0), (QVariantList{deck, reason}));
    // Compared as a whole list, as the target folder was there before: a success adds exactly one
    // file, and a failure leaves no partial file either.
    QCOMPARE(added(entriesBefore, entriesBelow(m_tempDir.path())), landsAt.isEmpty() ? QStringList() : QStringList{landsAt});
    // The listing compares names only, so an overwritten backup would pass it; the content has to
    // be read.
    QVERIFY(olderFile.open(QIODevice::ReadOnly));
    QCOMPARE(olderFile.readAll(), QByteArray("older backup"));
}
