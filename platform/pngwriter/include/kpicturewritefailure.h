// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the host's PNG writer last failed to write a picture file, such as
// "/x/temp6.PNG (No space left on device)". The plug-in only learns that a slide picture
// could not be saved; the host's programs take the cause from here. Any thread.
namespace KPictureWriteFailure {

void note(const QString &failure);
// The last failure noted, which is then forgotten; empty when there was none.
QString take();

} // namespace KPictureWriteFailure
