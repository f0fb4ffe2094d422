// Until the link is built, the library reports that nothing is connected, so
// every caller takes its "not connected" path.
#include "bluetooth/BlueToothIO.h"

extern "C" {

int mydlldlg(void) { return 0; }
int WSABT_IsConnected(void) { return 0; }
int ConnectSocket(void) { return 0; }
int WSABT_SendData(const unsigned char*, int) { return 0; }
int WSABT_RecvData(unsigned char*, int, int) { return 0; }

}
