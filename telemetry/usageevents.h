// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every usage event the plug-in posts, with its keys and values. The texts are sent
// exactly as written, misspellings included: the collector's consumers know the events
// by them. Each event also carries UsageKey::PluginVersion; "role" says whether it is
// posted with the sign-in role (postUsageEvent's withRole).
//
// | Event       | Keys and values                                    | Posted when                               | Role |
// |-------------|----------------------------------------------------|-------------------------------------------|------|
// | Start       | From: FromFileMenu if the launch "source" contains | by trigger, after the dialog is created,  | yes  |
// |             | "orp_fileMenu" (any case), else FromFeaturedApps;  | before it is shown                        |      |
// |             | SlideCount: slides of the active presentation      |                                           |      |
// | Show        | Type: ShowHomepage                                 | while the export dialog is constructed    | yes  |
// | StartExport | Option: UploadToCloud or WithoutUpload;            | the start button, before the sign-in test | yes  |
// |             | SlideCount                                         |                                           |      |
// | EndExport   | Outcome: Success; Time since the export started    | the success page is filled                | no   |
// |             | with the backup chosen, also Backup: BackupDone or | when the cloud service has answered for   |      |
// |             | BackupFailed                                       | the file (at once when nothing was sent)  |      |
// | EndExport   | Outcome: Fail; Time since the export started       | failed without cancel, on the failure page| no   |
// | EndExport   | Outcome: Cancel; Time since the export started     | cancel on the loading overlay             | no   |
// | ClickButton | UserClick: Close; Time since the dialog was created| the title bar's close button              | yes  |
// | ClickButton | UserClick: Back                                    | the failure page's back button            | yes  |
// | ClickButton | UserClick: Feedback                                | the title bar's feedback link             | yes  |
// | Success     | UserClick: ClickLocal / ClickCloud / ClickWord     | the success page's local-location link,   | no   |
// |             |                                                    | cloud-location link, view-document button |      |
// | Question    | Type: QuestionShow                                 | each click on the title bar's help link   | no   |
// | Question    | Type: CustomerService / Unsettled                  | the panel's contact / not-solved button   | no   |
// | Question    | Type: Resolved                                     | the panel hidden by a sender not "close"  | no   |
// | Question    | Type: QuestionClose                                | the panel hidden by its "close" button    | no   |
// | Question    | Type: Unsatisfied / Receipt / MoreQuestion         | the dissatisfied-topic, purchase-record,  | no   |
// |             |                                                    | see-more link has been opened             |      |
//
// Time values come from elapsedSecondsText(); counts are decimal.

namespace UsageEvent {
inline constexpr char Start[] = "pictureppt_start";
inline constexpr char Show[] = "pictureppt_show";
inline constexpr char StartExport[] = "pictureppt_startppt";
inline constexpr char EndExport[] = "pictureppt_endppt";
inline constexpr char ClickButton[] = "pictureppt_clickbuttn";
inline constexpr char Success[] = "pictureppt_successppt";
inline constexpr char Question[] = "pictureppt_question";
} // namespace UsageEvent

namespace UsageKey {
inline constexpr char Role[] = "role";
inline constexpr char PluginVersion[] = "plugin_version";
inline constexpr char From[] = "from";
inline constexpr char SlideCount[] = "slide_count";
inline constexpr char Type[] = "type";
inline constexpr char Option[] = "option";
inline constexpr char Outcome[] = "outcome";
inline constexpr char Time[] = "time";
inline constexpr char UserClick[] = "user_click";
inline constexpr char Backup[] = "backup";
} // namespace UsageKey

namespace UsageValue {
// Role
inline constexpr char RoleLogin[] = "Login";
inline constexpr char RoleNoLogin[] = "NoLogin";
// From, of Start; FileMenuSource is what the launch "source" is searched for, ignoring case.
inline constexpr char FileMenuSource[] = "orp_fileMenu";
inline constexpr char FromFileMenu[] = "orp_filemenu";
inline constexpr char FromFeaturedApps[] = "orp_featuredapps";
// Type, of Show
inline constexpr char ShowHomepage[] = "show_homepage";
// Option, of StartExport
inline constexpr char UploadToCloud[] = "upload_to_cloud";
inline constexpr char WithoutUpload[] = "without_upload";
// Outcome, of EndExport
inline constexpr char Success[] = "success";
inline constexpr char Fail[] = "fail";
inline constexpr char Cancel[] = "cancel";
// Backup, of EndExport
inline constexpr char BackupDone[] = "done";
inline constexpr char BackupFailed[] = "failed";
// UserClick, of ClickButton
inline constexpr char Close[] = "close";
inline constexpr char Back[] = "back";
inline constexpr char Feedback[] = "feebback";
// UserClick, of Success
inline constexpr char ClickLocal[] = "click_local";
inline constexpr char ClickCloud[] = "click_cloud";
inline constexpr char ClickWord[] = "click_word";
// Type, of Question
inline constexpr char QuestionShow[] = "show";
inline constexpr char CustomerService[] = "customer_service";
inline constexpr char Unsettled[] = "unsettled";
inline constexpr char Resolved[] = "resolved";
inline constexpr char QuestionClose[] = "close";
inline constexpr char Unsatisfied[] = "pictureppt";
inline constexpr char Receipt[] = "receipt";
inline constexpr char MoreQuestion[] = "more_question";
} // namespace UsageValue
