// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The builder's cost per slide next to the PNG encode it cannot avoid, and its peak memory.
//   QT_QPA_PLATFORM=offscreen bench_buildimagepresentation [SLIDES]   (default 100)
#include <buildimagepresentation.h>

#include <kcoreapplication.h>
#include <kencodedpictures.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <ksliderenderer.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// A slide as a renderer hands it back: a title, body text, shapes and a gradient.
QImage typicalSlide()
{
    // The gradient, antialiased text and translucent shapes give the PNG encoder more to compress
    // than flat colour would.
    QImage slide(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&slide);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 1080);
    band.setColorAt(0, QColor(250, 250, 252));
    band.setColorAt(1, QColor(226, 232, 240));
    painter.fillRect(slide.rect(), band);
    painter.fillRect(QRect(0, 0, 1920, 160), QColor(245, 111, 69));
    QFont title;
    title.setPixelSize(72);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(80, 20, 1760, 120), Qt::AlignVCenter, QStringLiteral("Quarterly review"));
    QFont body;
    body.setPixelSize(36);
    painter.setFont(body);
    painter.setPen(QColor(60, 60, 60));
    for (int line = 0; line < 8; ++line)
        painter.drawText(120, 260 + line * 70, QStringLiteral("• Point %1: figures, results and the plan ahead").arg(line + 1));
    painter.setBrush(QColor(102, 102, 102, 120));
    painter.drawEllipse(QPoint(1500, 650), 220, 220);
    painter.setBrush(QColor(245, 111, 69, 160));
    painter.drawRoundedRect(QRect(1300, 300, 360, 200), 24, 24);
    return slide;
}

// Returns the same finished picture for each slide, whatever size is asked for, so the builder's
// measured time contains no drawing. QImage shares its pixels between copies, so handing it out
// does not copy them either.
class KPreparedSlideRenderer : public KSlideRenderer
{
public:
    explicit KPreparedSlideRenderer(const QImage &slide)
        : m_slide(slide)
    {
    }
    QImage renderSlide(const KHostDocument &, const KHostSlide &, const QSize &, double) override
    {
        return m_slide;
    }

private:
    QImage m_slide;
};

long peakResidentKiB()
{
    // The kernel keeps the peak resident size here, in a line such as "VmHWM:   123456 kB".
    // Dropping the six-character label, trimming and taking the first field gives 123456. The
    // result is -1 if the file cannot be opened or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // The host's application object, so pictures are written by the host's PNG writer.
    KCoreApplication application(argc, argv);
    const int slides = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    QTemporaryDir directory;
    const QImage slide = typicalSlide();

    // The bare encode, timed before and after the run, so that both see the same machine.
    constexpr int EncodeSamples = 20;
    const auto timeEncodes = [&] {
        QElapsedTimer encodeTimer;
        encodeTimer.start();
        for (int i = 0; i < EncodeSamples; ++i) {
            // As the host hands a slide's picture out, which is all its writer writes.
            KEncodedPictures::handOut(slide);
            slide.save(directory.filePath(QStringLiteral("bare.png")));
        }
        return double(encodeTimer.elapsed());
    };
    double encodeTotalMs = timeEncodes();

    auto deck = std::make_shared<KHostDocument>(QStringLiteral("Bench.pptx"), 12192000, 6858000,
                                                std::make_unique<KPreparedSlideRenderer>(slide));
    for (int number = 1; number <= slides; ++number)
        deck->appendSourceSlide(number, false, QString());
    KHostApplication::instance().addPresentation(deck, true);

    QElapsedTimer timer;
    timer.start();
    QString output = directory.filePath("out.pptx");
    const bool saved = buildImagePresentation(directory.path(), &output, [] {}, [] { return false; });
    const double buildMs = double(timer.elapsed()) / qMax(1, slides);
    encodeTotalMs += timeEncodes();
    const double encodeMs = encodeTotalMs / (2 * EncodeSamples);

    QTextStream out(stdout);
    out << "slides " << slides << (saved ? "" : " (FAILED)") << '\n'
        << "builder per slide ms " << QString::number(buildMs, 'f', 1) << '\n'
        << "bare QImage::save ms " << QString::number(encodeMs, 'f', 1) << '\n'
        << "ratio " << QString::number(buildMs / encodeMs, 'f', 2) << '\n'
        << "peak resident MiB " << QString::number(peakResidentKiB() / 1024.0, 'f', 1) << '\n';
    return saved ? 0 : 1;
}
