// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdocumentobject_p.h"

// How the presentation's slide show runs: LoopUntilStopped (three-state), ShowType (1 by
// a presenter, 2 in a window, 3 at a kiosk) and AdvanceMode (1 by hand, 2 on the slides'
// timings).
class KSlideShowSettingsObject : public KDocumentObject<KSlideShowSettingsObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KSlideShowSettingsObject> &dispatchTable();
    HRESULT loopUntilStopped(VARIANT *result);
    HRESULT setLoopUntilStopped(const VARIANT &value);
    HRESULT showType(VARIANT *result);
    HRESULT setShowType(const VARIANT &value);
    HRESULT advanceMode(VARIANT *result);
    HRESULT setAdvanceMode(const VARIANT &value);
};
