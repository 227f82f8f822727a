// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The independent readers' verdict on an exported picture deck against its source: the
// package checker, Apache POI and LibreOffice (the tools of ../shared/tools), slide by
// slide on an even spread of slides, the hidden ones and both ends.
class KDeckJudge
{
public:
    explicit KDeckJudge(const QString &toolsDir);

    struct Verdict
    {
        QString strProblem; // empty when every judge agrees
        int nSlides = 0;    // as the readers count them
    };
    // Works in `workDir`, which must exist.
    Verdict judge(const QString &source, const QString &output, const QString &workDir) const;

private:
    QString m_strToolsDir;
};
