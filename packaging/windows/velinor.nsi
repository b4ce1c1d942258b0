; The setup program of Velinor for Windows: for the whole machine (Program Files, the
; default for an administrator) or for one user (without administrator rights), chosen
; on a page or by /AllUsers or /CurrentUser; /S installs without a question, as a
; school's deployment tools run it; /D=FOLDER (last, without quotes) chooses the folder
; in every mode; /ClassFolder=FOLDER sets the class folder the Start-menu drill plays in.
; makensis -DVERSION=... -DSTAGE=folder -DFILES=files.nsh -DOUTFILE=...
; FILES (made by make_packages.sh from the stage) installs and removes each file of the
; stage, so that a program added to the stage is in the setup with nothing to edit here.
Target amd64-unicode
Unicode true
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE
  !error "STAGE (the installed layout) is not defined"
!endif
!ifndef FILES
  !error "FILES (the stage's file list) is not defined"
!endif
!ifndef LICENSE
  !error "LICENSE (the SPDX licence) is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "velinor-setup.exe"
!endif

!define PRODUCT "Velinor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velinor"
; The drill reads ClassFolder here (and first under Software\Policies\Velinor, which
; a domain's policies set and this setup never touches).
!define SETTINGS_KEY "Software\Velinor"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; The folder of /D=, read before MultiUser puts each mode's default folder in its place.
Var ChosenFolder
Var ClassFolder
; The uninstaller removes the installation it belongs to, whatever the other one.
Var OwnFolder

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepChosenFolder
!define MULTIUSER_INSTALLMODE_UNFUNCTION un.KeepOwnFolder
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${STAGE}\velinor.ico"
!define MUI_UNICON "${STAGE}\velinor.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licence.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\velinor.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--user-folder"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer Velinor"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de Velinor"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "Équipe Velinor"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "${LICENSE}"

Function KeepChosenFolder
  ${If} $ChosenFolder != ""
    StrCpy $INSTDIR $ChosenFolder
  ${EndIf}
FunctionEnd

; /ClassFolder=VALUE, as a school types it (the value quoted when it holds blanks,
; /ClassFolder="C:\Classe de 1re") or as a tool passes an argument list (the whole
; argument quoted, "/ClassFolder=C:\Classe de 1re"); the value ends at its closing quote,
; else at the next option.
Function ReadClassFolder
  ${GetParameters} $0
  ${StrStr} $1 $0 "/ClassFolder="
  ${If} $1 == ""
    Return
  ${EndIf}
  StrCpy $1 $1 "" 13
  ${StrStr} $2 $0 '"/ClassFolder='
  StrCpy $3 " /"
  ${If} $2 != ""
    StrCpy $3 '"'
  ${ElseIf} $1 != ""
    StrCpy $2 $1 1
    ${If} $2 == '"'
      StrCpy $1 $1 "" 1
      StrCpy $3 '"'
    ${EndIf}
  ${EndIf}
  ${StrStr} $2 $1 $3
  StrLen $4 $2
  StrLen $5 $1
  IntOp $5 $5 - $4
  StrCpy $ClassFolder $1 $5
FunctionEnd

Function .onInit
  ; Before .onInit runs, $INSTDIR holds /D= or nothing (no InstallDir is set).
  StrCpy $ChosenFolder $INSTDIR
  Call ReadClassFolder
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.KeepOwnFolder
  StrCpy $INSTDIR $OwnFolder
FunctionEnd

Function un.onInit
  ; The uninstaller's own folder, whichever installation the registry says is the
  ; machine's or the user's.
  StrCpy $OwnFolder $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $OwnFolder
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $OwnFolder
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

Section "Velinor" SecDrill
  SectionIn RO
  SetOutPath "$INSTDIR"
  !define INSTALL_FILES
  !include "${FILES}"
  !undef INSTALL_FILES
  WriteUninstaller "$INSTDIR\desinstaller.exe"

  CreateShortcut "$SMPROGRAMS\Velinor.lnk" "$INSTDIR\velinor.exe" "--user-folder" \
    "$INSTDIR\velinor.ico" 0 SW_SHOWNORMAL "" "Nomenclature en chimie organique"
  CreateShortcut "$SMPROGRAMS\Velinor — professeur.lnk" "$INSTDIR\velinor-prof.exe" "" \
    "$INSTDIR\velinor.ico" 0 SW_SHOWNORMAL "" "La banque de questions et les fiches"

  ${If} $ClassFolder != ""
    WriteRegStr SHCTX "${SETTINGS_KEY}" "ClassFolder" "$ClassFolder"
  ${EndIf}

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Équipe Velinor"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velinor.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\desinstaller.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\desinstaller.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The pupils' records in %APPDATA%\Velinor are theirs: the uninstaller leaves them. The
; shortcut and the keys go only when they are this installation's.
Section "Uninstall"
  !include "${FILES}"
  Delete "$INSTDIR\desinstaller.exe"
  RMDir "$INSTDIR"
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $OwnFolder
    Delete "$SMPROGRAMS\Velinor.lnk"
    Delete "$SMPROGRAMS\Velinor — professeur.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${SETTINGS_KEY}"
  ${EndIf}
SectionEnd
