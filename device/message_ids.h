// The string-table IDs of the texts that the link, the download and the
// capture dialog show or put on their controls.
#pragma once

namespace device {

inline constexpr int kMsgSetTimeSucceeded = 116;  // "Set Date and Time Succeed !"
inline constexpr int kMsgNoDevice = 119;          // "Can't find right COM or the device is power off !"
inline constexpr int kMsgSelectId = 121;          // "Please select patient ID"
inline constexpr int kMsgSyncError = 122;         // "Synchronization error!"
inline constexpr int kMsgConnectSucceeded = 123;  // "Connect succeed! Total"
inline constexpr int kMsgNotConnected = 124;      // "No Connected, please connect device!"
inline constexpr int kMsgNewMemoryError = 125;    // "new memory err!"
inline constexpr int kTextDone = 126;             // "Done"
inline constexpr int kTextStart = 130;            // "Start"
inline constexpr int kMsgWriteFailed = 133;       // "write com command failed!"
inline constexpr int kMsgReadTimeout = 135;       // "Read data timeout,please retry"
inline constexpr int kMsgReadOverflow = 138;      // "read data out of buffer!"
inline constexpr int kTextFrames = 140;           // "Frames!"
inline constexpr int kMsgNoData = 144;            // "no data!"
inline constexpr int kTextTotal = 146;            // "total"
inline constexpr int kTextGroups = 147;           // "Groups"
inline constexpr int kMsgSetTimeError = 217;      // "Set Date and Time Error !"
inline constexpr int kMsgDataCleared = 220;       // "Device data cleared !"
inline constexpr int kMsgDeleteError = 221;       // "Delete Data Error !"

}  // namespace device
