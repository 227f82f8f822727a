// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kconverterlistener_p.h"

#include "kconverterfailure_p.h"
#include "kconverterprocess_p.h"
#include "kconverterservice_p.h"

#include <kleftovers.h>
#include <kprivatefolder.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QUrl>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The private folder of each LibreOffice kept running, in the temporary folder, and its pipe.
const QString FolderPrefix = QStringLiteral("vantile-converter-");
// In the file system the pipe's name has OSL_PIPE_, a user id and an underscore in front of this;
// the destructor and removeOrphans() search for that form.
const QString PipePrefix = QStringLiteral("vantile-");

// How often a conversion is checked for a cancel, its time and its memory.
constexpr int PollMilliseconds = 50;
// How long LibreOffice may take to end once its driver lost it, so that a crash is told
// as a crash rather than as the driver's complaint.
constexpr int EndingMilliseconds = 1000;
// What is kept of LibreOffice's own output, for what it said before it ended.
constexpr int KeptOutputBytes = 4096;
// Where LibreOffice puts the pipe when it is not told (its socket path).
const QStringList DefaultPipeFolders{QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};

// The pipe of the LibreOffice whose private folder is named `folder`.
QString pipeName(const QString &folder)
{
    return PipePrefix + folder.mid(FolderPrefix.size());
}

// The encoding turns a space into %20, which the driver relies on: it splits a request into its
// two URLs at a space.
QString fileUrl(const QString &path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

QString profileDirOf(const QString &folderPath)
{
    return QDir(folderPath).filePath(QStringLiteral("profile"));
}

// The pipe that keeps LibreOffice to one instance per profile: it names it after the MD5 of
// its profile's URL in UTF-16, so the one of a private profile is that run's alone.
QString singleInstancePipeName(const QString &folderPath)
{
    const QString url = fileUrl(profileDirOf(folderPath));
    QByteArray units;
    for (const QChar unit : url) {
        units.append(char(unit.unicode() & 0xff));
        units.append(char(unit.unicode() >> 8));
    }
    QString name = QStringLiteral("SingleOfficeIPC_");
    // Each byte in hexadecimal without its leading zero.
    for (const char byte : QCryptographicHash::hash(units, QCryptographicHash::Md5))
        name += QString::number(uchar(byte), 16);
    return name;
}

// Removes the pipes that LibreOffice, killed, left of the private folder `folderPath`:
// the one it accepted its driver on and its single-instance one. Both are named from the
// folder, so no pipe of another run, nor of the user's own LibreOffice, is touched.
void removePipesOf(const QString &folderPath)
{
    const QStringList names{pipeName(QFileInfo(folderPath).fileName()), singleInstancePipeName(folderPath)};
    for (const QString &pipeFolder : DefaultPipeFolders) {
        // The pipe's name follows the user id as LibreOffice sees it: 0 in a user namespace.
        for (const uid_t user : {uid_t(0), ::getuid()}) {
            for (const QString &name : names)
                QFile::remove(QStringLiteral("%1/OSL_PIPE_%2_%3").arg(pipeFolder).arg(user).arg(name));
        }
    }
}

// The driver lies beside this library, in the build tree as installed.
QString driverProgram()
{
#ifdef VANTILE_CONVERTER_DRIVER
    Dl_info info;
    // Looks up which loaded library holds this very function, and so finds the folder without any
    // configured path. An empty result means there is no driver to run.
    if (::dladdr(reinterpret_cast<void *>(&driverProgram), &info) == 0 || !info.dli_fname)
        return QString();
    const QString path = QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(QStringLiteral(VANTILE_CONVERTER_DRIVER));
    return QFileInfo(path).isExecutable() ? path : QString();
#else
    // Built without a driver, bootstrapFile() gives an empty path for every executable.
    return QString();
#endif
}

} // namespace

KConverterListener::KConverterListener(const QString &executable, qint64 memoryLimitMb)
    : m_strExecutable(executable)
    , m_nMemoryLimitMb(memoryLimitMb)
    , m_profile(executable)
{
}

KConverterListener::~KConverterListener()
{
    end();
    if (m_pFolder && m_pFolder->isValid())
        removePipesOf(m_pFolder->path());
}

// Follows the launcher's links to the real program folder: /usr/bin/soffice linked to
// /opt/office/program/soffice gives /opt/office/program/fundamentalrc. The result is empty when
// the driver, the launcher or that file does not exist, and start() needs it to be there.
QString KConverterListener::bootstrapFile(const QString &executable)
{
    if (driverProgram().isEmpty())
        return QString();
    // The launcher lies in the installation's program folder, most often through a link.
    const QString program = QFileInfo(executable).canonicalFilePath();
    if (program.isEmpty())
        return QString();
    return QFileInfo(QFileInfo(program).absoluteDir().filePath(QStringLiteral("fundamentalrc"))).canonicalFilePath();
}

void KConverterListener::removeOrphans()
{
    // A LibreOffice killed outright leaves its pipes, which are named after its folder.
    for (const QString &folder : KLeftovers::removeOrphans(QDir::tempPath(), FolderPrefix))
        removePipesOf(QDir::tempPath() + QLatin1Char('/') + folder);
}

// Executable and limit are fixed when the object is made, so a change of either needs another
// listener. After end() this is false for good unless start() succeeds again.
bool KConverterListener::serves(const QString &executable, qint64 memoryLimitMb) const
{
    return m_bUsable && executable == m_strExecutable && memoryLimitMb == m_nMemoryLimitMb;
}

// Covers LibreOffice only; the driver's memory is not counted.
qint64 KConverterListener::peakMemory() const
{
    return m_pOffice ? m_pOffice->peakMemory() : 0;
}

bool KConverterListener::start(QString *error)
{
    removeOrphans();
    m_pFolder = std::make_unique<KPrivateFolder>(QDir::tempPath(), FolderPrefix);
    const QString temporaryDir = m_pFolder->filePath(QStringLiteral("tmp"));
    if (!m_pFolder->isValid() || !QDir().mkdir(temporaryDir)) {
        *error = QStringLiteral("cannot create a folder in the temporary folder %1 for LibreOffice (%2)")
                     .arg(QDir::toNativeSeparators(QDir::tempPath()), m_pFolder->errorString());
        return false;
    }
    const QString profileDir = profileDirOf(m_pFolder->path());
    m_profile.seed(profileDir);
    // Named after the folder, so that a later run can tell whose it was.
    m_strPipeName = pipeName(QFileInfo(m_pFolder->path()).fileName());
    m_pFolder->recordConverter(m_strExecutable);

    // Its temporary files go into the private folder and with it, whatever happens.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryDir);
    const qint64 memoryLimit = m_nMemoryLimitMb * 1024 * 1024;

    m_pOffice = std::make_unique<KConverterProcess>();
    m_pOffice->setProcessChannelMode(QProcess::MergedChannels);
    m_pOffice->setProcessEnvironment(environment);
    m_pOffice->setMemoryLimit(memoryLimit);
    m_pOffice->setProcessSpaceOfItsOwn(true);
    m_pOffice->startWithoutNetwork(m_strExecutable,
                                   {QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                                    QStringLiteral("--nologo"),
                                    QStringLiteral("--accept=pipe,name=%1;urp;").arg(m_strPipeName),
                                    QStringLiteral("-env:UserInstallation=") + fileUrl(profileDir)});
    if (!m_pOffice->waitForStarted()) {
        *error = QStringLiteral("LibreOffice is not installed (cannot start %1: %2)")
                     .arg(m_strExecutable, m_pOffice->errorString());
        return false;
    }
    m_pDriver = std::make_unique<KConverterProcess>();
    m_pDriver->setProcessEnvironment(environment);
    m_pDriver->setStandardErrorFile(QProcess::nullDevice());
    m_pDriver->setMemoryLimit(memoryLimit);
    m_pDriver->setProcessSpaceOfItsOwn(true);
    m_pDriver->startWithoutNetwork(driverProgram(), {fileUrl(bootstrapFile(m_strExecutable)), m_strPipeName});
    if (!m_pDriver->waitForStarted()) {
        *error = QStringLiteral("cannot start LibreOffice's driver %1 (%2)").arg(driverProgram(), m_pDriver->errorString());
        end();
        return false;
    }
    m_bUsable = true;
    return true;
}

// Waits for one whole line from the driver, while watching for a cancel, the deadline and the end
// of either process. The line is set only for KWait::Answered; otherwise it keeps what the caller
// had in it.
KConverterListener::KWait KConverterListener::waitForLine(const KConversionRequest &request,
                                                          const std::atomic<bool> &stopping, qint64 deadlineMs,
                                                          QByteArray *line)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Looked for before the other checks, so that a line which has already arrived counts even
        // if its sender has ended or time is up. What follows the newline stays for the next call.
        const int end = m_driverOutput.indexOf('\n');
        if (end >= 0) {
            *line = m_driverOutput.left(end);
            m_driverOutput.remove(0, end + 1);
            return KWait::Answered;
        }
        if (stopping || (request.pCancelled && request.pCancelled->load()))
            return KWait::Cancelled;
        if (clock.elapsed() >= deadlineMs)
            return KWait::TimedOut;
        if (m_pOffice->state() == QProcess::NotRunning || m_pDriver->state() == QProcess::NotRunning)
            return KWait::Ended;
        // Doubles as the pause of the loop: it returns early when the driver writes, and after 50
        // ms otherwise.
        m_pDriver->waitForReadyRead(PollMilliseconds);
        m_driverOutput += m_pDriver->readAllStandardOutput();
        // Without waiting, lets QProcess notice that LibreOffice has ended, on which the state
        // check above depends. Reading its output each round keeps just the last 4096 bytes.
        m_pOffice->waitForFinished(0);
        m_officeOutput = (m_officeOutput + m_pOffice->readAll()).right(KeptOutputBytes);
        m_pOffice->sampleMemory();
    }
}

bool KConverterListener::convert(const KConversionRequest &request, const std::atomic<bool> &stopping, QString *error)
{
    QElapsedTimer clock;
    clock.start();
    const auto remaining = [&] { return request.nRemainingMs - clock.elapsed(); };
    QByteArray answer;
    KWait wait = KWait::Answered;
    if (!m_bReady) {
        wait = waitForLine(request, stopping, remaining(), &answer);
        if (wait == KWait::Answered && answer == "ready") {
            m_bReady = true;
            m_profile.learn(profileDirOf(m_pFolder->path()));
        }
    }
    if (m_bReady) {
        m_pDriver->write("convert " + fileUrl(request.strDeckCopy).toUtf8() + ' ' + fileUrl(request.strPdfPath).toUtf8() + '\n');
        wait = waitForLine(request, stopping, remaining(), &answer);
    }
    switch (wait) {
    case KWait::Cancelled:
        end();
        *error = QStringLiteral("cancelled");
        return false;
    case KWait::TimedOut:
        end();
        *error = QStringLiteral("LibreOffice timed out after %1 s converting %2").arg(request.nTimeoutSeconds).arg(request.strDeckName);
        return false;
    case KWait::Ended:
    case KWait::Answered:
        break;
    }
    if (wait == KWait::Answered && answer == "done") {
        if (QFileInfo(request.strPdfPath).isFile())
            return true;
        *error = conversionFailure(KConverterEnd{QProcess::NormalExit, 0, QString(), peakMemory()}, m_nMemoryLimitMb,
                                   request.strDeckName, QFileInfo(request.strPdfPath).path());
        return false;
    }
    const QString said = answer.startsWith("failed ") ? QString::fromUtf8(answer.mid(7)) : QString();
    // The driver loses LibreOffice the moment it ends, often before it is seen to.
    if (m_pOffice->state() != QProcess::NotRunning)
        m_pOffice->waitForFinished(EndingMilliseconds);
    KConverterEnd ended{QProcess::NormalExit, 0, said, peakMemory()};
    if (m_pOffice->state() == QProcess::NotRunning) {
        ended.exitStatus = m_pOffice->exitStatus();
        ended.nExitCode = m_pOffice->exitCode();
        // What the driver says then is only that it lost LibreOffice.
        ended.strSaid = converterMessage(m_officeOutput + m_pOffice->readAll());
        end();
    } else if (m_pDriver->state() == QProcess::NotRunning || !m_bReady) {
        ended.exitStatus = m_pDriver->exitStatus();
        ended.nExitCode = m_pDriver->exitCode();
        end();
    }
    *error = conversionFailure(ended, m_nMemoryLimitMb, request.strDeckName, QFileInfo(request.strPdfPath).path());
    return false;
}

// Marks the listener unusable before killing, so serves() turns it down from then on. Either
// process may be missing when start() failed early. The process objects are kept, since their
// state and peak memory are still asked for.
void KConverterListener::end()
{
    m_bUsable = false;
    if (m_pDriver)
        m_pDriver->killAll();
    if (m_pOffice)
        m_pOffice->killAll();
}
