; The Windows installer of Quorvel: both programs, Images\, data\,
; translations\ (Qt's own texts in German) and the licences into the
; package's folder beside Flight Simulator 2004, config.ini with the
; package's scenery folder, Start-menu entries and an uninstaller in
; the system's list of programs. scripts/package builds it with Debian's
; makensis:
;   makensis -DVERSION=1.0.0 -DSTAGE=<staged files> -DGENERATED=<lists> -DSIZE_KB=<size>
;            -DOUTFILE=<setup.exe> -DICON=<QuorvelManager.ico> installer/quorvel.nsi
; GENERATED holds the lists scripts/package writes from the staged files:
; install-files.nsh, uninstall-files.nsh and config-keys.nsh; SIZE_KB is
; their size.
;
; Silent (administrators, the tests):
;   Quorvel-<version>-setup.exe /S [/SCENERY=<folder>] [/D=<install folder>]
; /D comes last and unquoted, as NSIS wants it.

Unicode true
; 64-bit like the programs it installs; its registry view is the 64-bit one.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Quorvel"
!define PUBLISHER "Quorvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel"
!define FS2004_KEY "SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0"
; The well-known SID of the machine's group Users, the same in every language.
!define USERS_SID "*S-1-5-32-545"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

Var SceneryDir      ; the package's scenery folder, written as [PATH] Quorvel
Var DirHint         ; the install page's words: FS2004 found or not

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_DIRECTORYPAGE_TEXT_TOP "$DirHint"
!insertmacro MUI_PAGE_DIRECTORY

; The second folder page asks for the package's scenery files. An update
; keeps the folder config.ini names, so the page shows only where it has none.
!define MUI_PAGE_HEADER_TEXT "$(SceneryHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(SceneryHeaderSub)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(SceneryTop)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(SceneryDestination)"
!define MUI_DIRECTORYPAGE_VARIABLE $SceneryDir
!define MUI_PAGE_CUSTOMFUNCTION_PRE SceneryPagePre
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the fallback; NSIS picks the one of the system's
; user interface where it has it.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString DirFound ${LANG_ENGLISH} "Flight Simulator 2004 was found. Quorvel goes into its Addon Scenery folder, beside the package's scenery."
LangString DirFound ${LANG_GERMAN} "Flight Simulator 2004 wurde gefunden. Quorvel kommt in seinen Ordner Addon Scenery, neben die Scenery des Pakets."
LangString DirNotFound ${LANG_ENGLISH} "Flight Simulator 2004 was not found on this computer. Choose the folder for Quorvel, for example the Addon Scenery folder of your simulator."
LangString DirNotFound ${LANG_GERMAN} "Flight Simulator 2004 wurde auf diesem Computer nicht gefunden. Wählen Sie den Ordner für Quorvel, etwa den Ordner Addon Scenery Ihres Simulators."
LangString SceneryHeader ${LANG_ENGLISH} "Scenery files of the package"
LangString SceneryHeader ${LANG_GERMAN} "Scenery-Dateien des Pakets"
LangString SceneryHeaderSub ${LANG_ENGLISH} "Where Quorvel Manager switches the 16 states"
LangString SceneryHeaderSub ${LANG_GERMAN} "Wo Quorvel Manager die 16 Bundesländer umschaltet"
LangString SceneryTop ${LANG_ENGLISH} "Quorvel Manager switches the package's states by renaming their scenery files (.bgl and .zq) in this folder. It is made if it doesn't exist; you can change it later in the manager."
LangString SceneryTop ${LANG_GERMAN} "Quorvel Manager schaltet die Bundesländer des Pakets um, indem es ihre Scenery-Dateien (.bgl und .zq) in diesem Ordner umbenennt. Er wird angelegt, wenn es ihn nicht gibt; im Manager lässt er sich später ändern."
LangString SceneryDestination ${LANG_ENGLISH} "Scenery folder of the package"
LangString SceneryDestination ${LANG_GERMAN} "Scenery-Ordner des Pakets"
LangString ManagerDescription ${LANG_ENGLISH} "Switches the package's states and other add-ons on and off"
LangString ManagerDescription ${LANG_GERMAN} "Schaltet die Bundesländer des Pakets und andere Addons ein und aus"
LangString ViewerDescription ${LANG_ENGLISH} "Map of Germany with obstacles and the aircraft's position"
LangString ViewerDescription ${LANG_GERMAN} "Karte Deutschlands mit Hindernissen und der Position des Flugzeugs"

; FS2004's own folder as it registered itself: in HKLM, which a 32-bit
; simulator on 64-bit Windows finds in the 32-bit view, or else in HKCU.
; "EXE Path" names the folder (some installs add a final backslash).
Function FindFS2004
    SetRegView 32
    ReadRegStr $0 HKLM "${FS2004_KEY}" "EXE Path"
    SetRegView 64
    ${If} $0 == ""
        ReadRegStr $0 HKCU "${FS2004_KEY}" "EXE Path"
    ${EndIf}
    ${If} $0 != ""
        StrCpy $1 $0 1 -1
        ${If} $1 == "\"
            StrCpy $0 $0 -1
        ${EndIf}
    ${EndIf}
FunctionEnd

Function .onInit
    SetShellVarContext all
    ; An earlier install is updated where it is; /D names the folder itself.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    Call FindFS2004
    ${If} $0 != ""
        StrCpy $DirHint "$(DirFound)"
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$0\Addon Scenery\Quorvel"
        ${EndIf}
    ${Else}
        StrCpy $DirHint "$(DirNotFound)"
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$PROGRAMFILES64\Quorvel"
        ${EndIf}
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/SCENERY=" $SceneryDir
FunctionEnd

Function SceneryPagePre
    ${If} ${FileExists} "$INSTDIR\config.ini"
        ClearErrors
        ReadINIStr $0 "$INSTDIR\config.ini" "PATH" "Quorvel"
        ${IfNot} ${Errors}
            Abort
        ${EndIf}
    ${EndIf}
    ${If} $SceneryDir == ""
        StrCpy $SceneryDir "$INSTDIR\Scenery"
    ${EndIf}
FunctionEnd

; Adds section/key=value to config.ini where the key is missing: an update
; keeps every value the user has.
!macro AddMissingKey SECTION KEY VALUE
    ClearErrors
    ReadINIStr $0 "$INSTDIR\config.ini" "${SECTION}" "${KEY}"
    ${If} ${Errors}
        WriteINIStr "$INSTDIR\config.ini" "${SECTION}" "${KEY}" "${VALUE}"
    ${EndIf}
!macroend

; config.ini: the package's template on a fresh install, with both programs'
; language from the installer's; on an update the user's file, with only the
; keys added that it lacks. The scenery folder is written where config.ini
; names none; $R0 is 1 then, else 0.
Function WriteConfig
    ${IfNot} ${FileExists} "$INSTDIR\config.ini"
        SetOutPath "$INSTDIR"
        File "${STAGE}/config.ini"
        ${If} $LANGUAGE == ${LANG_GERMAN}
            WriteINIStr "$INSTDIR\config.ini" "CONFIG" "Language" "de"
            WriteINIStr "$INSTDIR\config.ini" "Sprache" "Language" "Deutsch"
        ${Else}
            WriteINIStr "$INSTDIR\config.ini" "CONFIG" "Language" "en"
            WriteINIStr "$INSTDIR\config.ini" "Sprache" "Language" "English"
        ${EndIf}
        ; The zip's folder beside the programs gives way to the one asked for.
        DeleteINIStr "$INSTDIR\config.ini" "PATH" "Quorvel"
    ${EndIf}
    !include "${GENERATED}/config-keys.nsh"
    StrCpy $R0 0
    ClearErrors
    ReadINIStr $0 "$INSTDIR\config.ini" "PATH" "Quorvel"
    ${If} ${Errors}
        ${If} $SceneryDir == ""
            StrCpy $SceneryDir "$INSTDIR\Scenery"
        ${EndIf}
        WriteINIStr "$INSTDIR\config.ini" "PATH" "Quorvel" "$SceneryDir"
        StrCpy $R0 1
    ${EndIf}
FunctionEnd

; The users of the machine may write config.ini, and the package's scenery
; folder where the installer made it in the install folder: the manager then
; stores clicks and switches the package's states without administrator
; rights, under Program Files too. The programs and the rest of the folder
; stay the administrators'; the six other add-ons' folders are not the
; installer's to open up (the manager offers administrator rights for them).
Function GrantUsersWriteRights
    nsExec::ExecToLog 'icacls "$INSTDIR\config.ini" /grant ${USERS_SID}:M'
    Pop $0
    ${If} $R0 == 1
        StrLen $1 "$INSTDIR\"
        StrCpy $2 $SceneryDir $1
        ${If} $2 == "$INSTDIR\"
            nsExec::ExecToLog 'icacls "$SceneryDir" /grant ${USERS_SID}:(OI)(CI)M'
            Pop $0
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Quorvel"
    SetOutPath "$INSTDIR"
    !include "${GENERATED}/install-files.nsh"
    Call WriteConfig
    ${If} $R0 == 1
        CreateDirectory "$SceneryDir"
    ${EndIf}
    Call GrantUsersWriteRights

    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateDirectory "$SMPROGRAMS\Quorvel"
    CreateShortcut "$SMPROGRAMS\Quorvel\Quorvel Manager.lnk" "$INSTDIR\QuorvelManager.exe" "" \
        "$INSTDIR\QuorvelManager.exe" 0 SW_SHOWNORMAL "" "$(ManagerDescription)"
    CreateShortcut "$SMPROGRAMS\Quorvel\Quorvel MapViewer.lnk" "$INSTDIR\QuorvelMapViewer.exe" "" \
        "$INSTDIR\QuorvelMapViewer.exe" 0 SW_SHOWNORMAL "" "$(ViewerDescription)"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\QuorvelManager.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; Removes what the installer put there, file by file; config.ini, the
; scenery files and anything else of the user's stay.
Section "Uninstall"
    !include "${GENERATED}/uninstall-files.nsh"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Quorvel\Quorvel Manager.lnk"
    Delete "$SMPROGRAMS\Quorvel\Quorvel MapViewer.lnk"
    RMDir "$SMPROGRAMS\Quorvel"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
