#pragma once

// The device API: how the system's programs, and outside ones, reach the hardware.
//
// Importers bind to the decorated names, so every name (misspelt or not) and type is part of the interface.
// Results are 1 for success and 0 for failure unless they report a value. All state is per process, and any
// _Init but MP3_Init maps the registers for all the families.

#include "platform/Types.h"

// Sound, tuner power and backlight. The volume (0 to 10) needs KORVEL_Init, and waits up to a second for the driver.
int KORVEL_Init();
int KORVEL_DeInit();
int KORVEL_SetVolume(unsigned long level);
int KORVEL_SetAudioMute(int bMute);
int KORVEL_SetDMBMute(int bMute);
int KORVEL_SetDMBPower(int bOn);
int KORVEL_SetBrightness(int level);
int KORVEL_SetGPSPower(int);  // no effect
int KORVEL_SetBackLight(int); // no effect

// The headlight input. The window gets UM_DIM_STATE at once and after every change, until the process ends.
int DIM_Init(HWND hWnd);
int DIM_DeInit();
int DIM_GetStatus();

// The car's speed pulse. PULSE_GetFrequency returns whether there is external power.
int PULSE_Init();
int PULSE_DeInit();
int PULSE_GetFrequency(int* pHz);

int MCU_Init();
int MCU_DeInit();
int MCU_GetVersion(unsigned long* pVersion);
int MCU_GetPinNumber(unsigned long*);   // always fails
int MCU_WritePinNumber(unsigned long*); // always fails

// The analogue video input. The formats are 1 PAL, 2 NTSC and 4 SECAM.
int VIP_Check(int); // no effect
int VIP_Format(int bSet, unsigned long* pFormat);
int VIP_VHStart(int hStart, int vStart, int hExtra, int vExtra);

int TOUCHSENSOR_Init();
int TOUCHSENSOR_DeInit();
int TOUCHSENSOR_GetVersion(unsigned long* pVersion);
int TOUCHSENSOR_DownLoad();
int TOUCHSENSOR_Status();

// The music player's window. The two guidance calls return once it has acted.
int MP3_Init();
int MP3_DeInit();
HWND MP3_GetWindowHanle();
int MP3_VoiceGuidenceBegin(HWND hWnd, int n);
int MP3_VoiceGuidenceEnd(HWND hWnd);
int MP3_Show(HWND hWnd);
int MP3_Hide(HWND hWnd);
int MP3_Destroy(HWND hWnd);

void NAVI_SetWindowHandle(HWND hWnd);
void NAVI_Show();
void NAVI_Hide();
void NAVI_Destroy();

// The traffic receiver. Tmc_Init always succeeds: the window learns the rest from WM_TMC_HARDWARE_OK,
// WM_TMC_HARDWARE_OFF and UM_TMC_DATA.
int Tmc_Init(HWND hWnd);
int Tmc_DeInit();
int Tmc_Existance();
int Tmc_ResumeInit();
int Tmc_TmcControl(int a, int b);
int Tmc_ScanOn();
int Tmc_ScanContinue();
int Tmc_ScanStop();
int Tmc_BaudRateChange(int baud);
void Tmc_SetPowerCheck(int bOn);
int Tmc_GetTunerFrequency(int*);                               // always fails
int Tmc_GetRdsStation(unsigned long*, unsigned short** const); // always fails
int Tmc_GetRdsHealth();                                        // always 0
int Tmc_GetTmcHealth();                                        // always 0
