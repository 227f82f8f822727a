// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the cloud service's IPC interface. Field ids, types and requiredness
// are the contract with the service: never renumber or retype a field.
namespace cpp orra.avel

enum ResultCode {
  Succeeded,
  FailedOnIpc,
  FailedOnNotLogined,
  FailedOnRpc,
  FailedOnInvalidParameters,
  FailedOnAccountChanged,
  FailedOnFileLocking,
  FailedOnJsonException,
  FailedOnMethodNoFound,
  FailedOnAvelInternalError,
}

enum SyncProgress { None, Syncing, SyncFinished }
enum CloudSpace { MySpace, Roaming, Team, ShareToMe, MyShares, UserGuideDoc, RoamingWithAiRightPanel }
enum CloudNode { CloudNodeMyCloudDoc, CloudNodeStar, CloudNodeShare }
enum SubscribeMode { None = -1, Subscribe = 0, Edit = 1, All = 2 }
enum DropMode { Copy, Drag }
enum FolderFilter { Suspended, Shared, SameName, All }
enum SyncState { UnSync, Syncing, SyncFinished, SyncError, SyncPreparing, SyncSuspended }
enum ViewMode { List, Tile }
enum CollaborationState { Free, InCollaborate }
enum SyncMode { Normal, AutoSync, DownloadAll }
enum ItemOperation { None, Remove, Move }
// "Favoriate" is the service's spelling.
enum QuickAccessKind { Recent, Favoriate, StarMark }
enum OpenState { UnOpened, Opened, Canceled, Deleted }
enum FileStatus {
  NotDownloaded,
  Downloaded,
  Downloading,
  Uploading,
  FolderNotDownloadCompleted,
  DownloadFailed,
  DownloadOK,
  UploadFailed,
  UploadOK,
  NotRoamToCloud,
  NotRoamFromCloud,
  NameChanged,
  FolderContentChanged,
  DownloadCanceled,
  PropertyChanged,
  SubItemCreated,
  NotUploaded,
  CloudHasNewVersion,
  UploadCanceled,
  VersionConflict,
}
enum SupportState { Init, Ok, NotSupport }
enum ItemFilter { None, OnlyFile, OnlyFolder }
// "CacheProiority" is the service's spelling.
enum StoragePolicy { CacheOnly, CacheProiority, CloudOnly }
enum LaunchMode { Normal, ShortcutDesktop }
enum LinkMemberEdit { LinkMemberEdit_Add, LinkMemberEdit_Remove, LinkMemberEdit_Permission }
enum LinkListKind { AllLinks, MyLinks, ShareToMeLinks, ShareFolder, ShareToMeLinkFiles, MyLinkFiles }
enum ServiceNotification {
  Hello,
  AccountChanged,
  Logout,
  NetworkingIsBroken,
  RecentFileListChanged,
  DocumentRoamingSwitchChanged,
  CloudDocOpeningWithLogout,
  CloudDocOpeningWithExist,
  RecycleBinClear,
  UpdateVBAAuthInfo,
  TagInfoCacheChanged,
  TagDocInfoCacheChanged,
}
enum MessageNotification { Hello, ShareFile, ReadMessage, Cooperate }
enum MessageStatusNotification { NotifyMsgReadStatus, NotifyMsgDeleteStatus }
enum TransferNotification { NotifyMsgUpLoad, NotifyMsgDownLoad, NotifyMsgMove, NotifyMsgReName }
enum DiscussionNotification { Hello, ShareDiscussion }
enum FileOrigin { UnknownType = -1, RoamingFile = 0, LocalFile = 1, LocalFolder = 2, NewFile = 3 }
enum EntrySource { Homepage, SidePanel }
enum SearchScope { OnlyName, FullText }
enum ShareFolderError {
  ShareFolderError_Unknown,
  ShareFolderError_FileNumLimit,
  ShareFolderError_UnuploadedFile,
  ShareFolderError_LockingFile,
}
enum TransferListKind { AllFiles, ReceivedFiles, SentFiles }
enum UserChoice { OpenFile, ExportFile, Cancel }
enum UploadShareFileStep {
  UploadShareFileStep_CheckInfo,
  UploadShareFileStep_UploadFile,
  UploadShareFileStep_NewFileShare,
}

struct UploadFilesToCloudArg {
  1: required string userId
  2: required string cloudPath
  3: required list<string> srcFiles
  4: required bool createWhenNoExists = true
  5: required string userData
  6: required string uploadFrom
  7: map<string, string> extraParam
}

struct OpenVirtualCloudDiskArg {
  1: required string userId
  2: required string openFrom
  3: required string fileId
  4: required string cloudPath
  5: required bool createWhenNoExists = true
  6: string entryIdentifier
  7: map<string, string> extraParam
}

struct UploadFilesToCloudResult {
  1: required ResultCode resultCode
  // The local file the upload was asked for, as the request's userData named it.
  2: string filePath
  // Why the upload failed, in the system's words ("no space left on device"); not set
  // when it succeeded or the code says all there is.
  3: optional string failure
  // Where the copy lies, as the cloud disk's owner finds it (on this system, a path with
  // its separators); set when the upload succeeded.
  4: optional string location
}

struct OpenVirtualCloudDiskResult {
  1: required ResultCode resultCode
}

struct GetCloudFileCachePathResult {
  1: required ResultCode resultCode
  2: string cacheDir
}
