# cmake -DOBJDUMP=<objdump> -DFILE=<exe or dll> [-DWINDOWS_2000=ON] -P CheckImports.cmake
# Fails when the file imports a DLL that Windows does not ship (a compiler run-time, say), or,
# with WINDOWS_2000, one of the functions below that Windows 2000 lacks and that run-time
# libraries are known to pull in.
cmake_policy(SET CMP0057 NEW)
set(system_dlls
  advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll version.dll)
set(newer_than_windows_2000
  # XP and XP service packs
  AddVectoredExceptionHandler RemoveVectoredExceptionHandler GetModuleHandleExA GetModuleHandleExW
  AttachConsole GetNativeSystemInfo IsWow64Process EncodePointer DecodePointer SetDllDirectoryA
  SetDllDirectoryW
  # Vista and later
  GetTickCount64 InitializeConditionVariable SleepConditionVariableCS SleepConditionVariableSRW
  WakeConditionVariable WakeAllConditionVariable InitializeSRWLock AcquireSRWLockExclusive
  AcquireSRWLockShared ReleaseSRWLockExclusive ReleaseSRWLockShared InitOnceExecuteOnce FlsAlloc
  FlsFree FlsGetValue FlsSetValue CreateSymbolicLinkA CreateSymbolicLinkW GetFinalPathNameByHandleA
  GetFinalPathNameByHandleW QueryFullProcessImageNameA QueryFullProcessImageNameW
  GetSystemTimePreciseAsFileTime)

execute_process(COMMAND ${OBJDUMP} -p ${FILE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump could not read ${FILE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "${FILE} imports ${dll}, which is not a Windows system DLL")
  endif()
endforeach()
if(WINDOWS_2000)
  # Import lines read "<hint> <ordinal> <name>" (objdump -p); the name is the last word.
  string(REGEX MATCHALL "\n\t[0-9a-f]+[ \t]+[0-9]+[ \t]+[A-Za-z_0-9]+" imports "${dump}")
  foreach(line IN LISTS imports)
    string(REGEX REPLACE ".*[ \t]" "" name "${line}")
    if(name IN_LIST newer_than_windows_2000)
      message(FATAL_ERROR "${FILE} imports ${name}, which Windows 2000 does not have")
    endif()
  endforeach()
endif()
