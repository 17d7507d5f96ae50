; The setup program Pasahorario-<version>-instalar.exe: puts the package's files into
; Sesionix's folder (the one that holds Sesionix.ini), adds start-menu entries and an
; uninstall entry, and its uninstaller takes exactly those out again. Built by makensis
; from cmake/instalador_windows.cmake, which passes:
;   VERSION      the program's version ("1.0")
;   VERSION_4    the same as four numbers, for the file's version resource ("1.0.0.0")
;   EDITOR       the publisher shown in the uninstall entry
;   ICONO        the program's .ico file
;   ARCHIVOS     the generated .nsh with the macros InstalarArchivos and QuitarArchivos,
;                one line per file of the package, and QuitarCarpetas
;   SALIDA       the setup program to write
;   AYUDA        defined when the package holds the help file ITACA.chm
; Nothing here creates, changes or removes Sesionix.ini, the exchange folder or any file
; that the package does not hold.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; A file that cannot be written (a program still open) offers Retry or Cancel, never Ignore:
; an install with a file left out must not report success.
AllowSkipFiles off
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include StrFunc.nsh
${StrStr}

!define NOMBRE "Pasahorario"
!define DESINSTALADOR "Desinstalar-Pasahorario.exe"
!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pasahorario"
!define MENU "$SMPROGRAMS\Pasahorario"
; The folder used when no usual place holds a Sesionix.ini.
!define CARPETA_PREDETERMINADA "C:\Sesionix"

Name "${NOMBRE} ${VERSION}"
Caption "Instalación de ${NOMBRE} ${VERSION}"
UninstallCaption "Desinstalación de ${NOMBRE} ${VERSION}"
OutFile "${SALIDA}"
BrandingText "${NOMBRE} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION_4}"
VIFileVersion "${VERSION_4}"
VIAddVersionKey /LANG=0 "ProductName" "${NOMBRE}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${EDITOR}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalación de ${NOMBRE} ${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${EDITOR}"

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Instalación de ${NOMBRE} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Este asistente instala ${NOMBRE}, que pasa los datos del horario del centro entre ITACA y Sesionix.$\r$\n$\r$\n${NOMBRE} se instala en la carpeta de Sesionix, la que contiene Sesionix.ini: Sesionix lo arranca desde allí y lee el resultado en ese mismo archivo.$\r$\n$\r$\nCierre Sesionix y ${NOMBRE} antes de continuar.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME

!define MUI_DIRECTORYPAGE_TEXT_TOP "Elija la carpeta de Sesionix, la que contiene Sesionix.ini. Si Sesionix está instalado en uno de los lugares habituales, esa carpeta ya está elegida.$\r$\n$\r$\nEl instalador no crea ni modifica Sesionix.ini ni la carpeta de intercambio."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Carpeta de Sesionix"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE ComprobarCarpeta
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES

!ifdef AYUDA
  !define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\ITACA.chm"
  !define MUI_FINISHPAGE_SHOWREADME_TEXT "Abrir la ayuda de ${NOMBRE}"
  !define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!endif
!define MUI_FINISHPAGE_TEXT "${NOMBRE} ${VERSION} se ha instalado en $INSTDIR.$\r$\n$\r$\nSesionix lo arranca desde esa carpeta; también está en el menú Inicio."
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"

!include "${ARCHIVOS}"

; Takes CARPETA as the installation folder when none is chosen yet and it holds a Sesionix.ini.
!macro ProbarCarpeta CARPETA
  ${If} $INSTDIR == ""
  ${AndIf} "${CARPETA}" != ""
  ${AndIf} ${FileExists} "${CARPETA}\Sesionix.ini"
    StrCpy $INSTDIR "${CARPETA}"
  ${EndIf}
!macroend

Function .onInit
  ; /D=FOLDER on the command line has set $INSTDIR already. A folder that cannot be one (a
  ; file stands in its path) leaves $INSTDIR empty without a word: the install stops rather
  ; than go elsewhere.
  ${If} $INSTDIR == ""
    System::Call 'kernel32::GetCommandLineW() w .r0'
    ${StrStr} $1 $0 " /D="
    ${If} $1 != ""
      StrCpy $1 $1 "" 4
      MessageBox MB_OK|MB_ICONSTOP "No se puede instalar ${NOMBRE} en la carpeta$\r$\n$\r$\n$1$\r$\n$\r$\nporque no es una carpeta válida." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
  ; Otherwise the first usual place that holds a Sesionix.ini: where this program was
  ; installed before, then Sesionix's own.
  ${If} $INSTDIR == ""
    ReadRegStr $0 HKLM "${CLAVE_DESINSTALAR}" "InstallLocation"
    !insertmacro ProbarCarpeta "$0"
    !insertmacro ProbarCarpeta "C:\Sesionix"
    !insertmacro ProbarCarpeta "C:\SX19"
    ; Program Files of 32-bit programs first: a 64-bit setup program is told only by the
    ; environment where that is ($PROGRAMFILES32 names the 64-bit one there).
    ReadEnvStr $1 "ProgramFiles(x86)"
    ${If} $1 != ""
      !insertmacro ProbarCarpeta "$1\Sesionix"
      !insertmacro ProbarCarpeta "$1\SX19"
    ${EndIf}
    !insertmacro ProbarCarpeta "$PROGRAMFILES64\Sesionix"
    !insertmacro ProbarCarpeta "$PROGRAMFILES64\SX19"
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "${CARPETA_PREDETERMINADA}"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Leaving the folder page: a folder without Sesionix.ini is most likely the wrong one, since
; Sesionix would never find the program there. The user is warned and may still go on.
Function ComprobarCarpeta
  ${IfNot} ${FileExists} "$INSTDIR\Sesionix.ini"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "La carpeta$\r$\n$\r$\n$INSTDIR$\r$\n$\r$\nno contiene Sesionix.ini, así que no parece la carpeta de Sesionix. Sesionix arranca ${NOMBRE} desde su propia carpeta y lee el resultado en su Sesionix.ini.$\r$\n$\r$\n¿Instalar ${NOMBRE} en esta carpeta de todos modos?" /SD IDYES IDYES seguir
    Abort
    seguir:
  ${EndIf}
FunctionEnd

Section "Pasahorario" SeccionPrograma
  SectionIn RO
  ${IfNot} ${FileExists} "$INSTDIR\Sesionix.ini"
    DetailPrint "Aviso: $INSTDIR no contiene Sesionix.ini."
  ${EndIf}
  ClearErrors
  !insertmacro InstalarArchivos
  ${If} ${Errors}
    SetErrorLevel 2
    Abort "No se han podido copiar todos los archivos en $INSTDIR."
  ${EndIf}
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"
  ${If} ${Errors}
    SetErrorLevel 2
    Abort "No se ha podido escribir $INSTDIR\${DESINSTALADOR}."
  ${EndIf}

  ; Start menu, for every user; the program starts in its own folder, in normal mode.
  SetShellVarContext all
  CreateDirectory "${MENU}"
  SetOutPath "$INSTDIR"
  CreateShortcut "${MENU}\${NOMBRE}.lnk" "$INSTDIR\Pasahorario.exe" "" "$INSTDIR\Pasahorario.exe" 0
  !ifdef AYUDA
    CreateShortcut "${MENU}\Ayuda de ${NOMBRE}.lnk" "$INSTDIR\ITACA.chm"
  !endif

  ; The uninstall entry ("Aplicaciones instaladas").
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "DisplayName" "${NOMBRE}"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "Publisher" "${EDITOR}"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\Pasahorario.exe,0"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKLM "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
  ; The size of the files the package holds, in KiB, as makensis counted them.
  SectionGetSize ${SeccionPrograma} $0
  WriteRegDWORD HKLM "${CLAVE_DESINSTALAR}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKLM "${CLAVE_DESINSTALAR}" "NoRepair" 1
  ${If} ${Errors}
    SetErrorLevel 2
    Abort "No se han podido escribir los accesos del menú Inicio o la entrada de desinstalación."
  ${EndIf}
SectionEnd

Section "Uninstall"
  ; Only the files the package holds, by name; every other file of the folder stays, and
  ; a subfolder is removed only when nothing else is left in it.
  ClearErrors
  !insertmacro QuitarArchivos
  ${If} ${Errors}
    ; The entry and the uninstaller stay, so that the uninstall can be run again once the
    ; program is closed.
    SetErrorLevel 2
    Abort "No se han podido quitar todos los archivos de ${NOMBRE} de $INSTDIR: cierre ${NOMBRE} y vuelva a desinstalarlo."
  ${EndIf}
  ; A subfolder that still holds something not ours stays (and sets the error flag).
  !insertmacro QuitarCarpetas
  SetShellVarContext all
  Delete "${MENU}\${NOMBRE}.lnk"
  Delete "${MENU}\Ayuda de ${NOMBRE}.lnk"
  RMDir "${MENU}"
  DeleteRegKey HKLM "${CLAVE_DESINSTALAR}"
  Delete "$INSTDIR\${DESINSTALADOR}"
  ; The folder itself only when it is left empty (it was made by the install).
  RMDir "$INSTDIR"
SectionEnd
