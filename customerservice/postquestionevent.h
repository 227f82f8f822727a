// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Posts UsageEvent::Question with the one key UsageKey::Type = type, without the role:
// every step of the customer-service help reports this way.
void postQuestionEvent(const char *type);
