{ compilar_chm PROYECTO.hhp

  Compiles the help project into the CHM file it names, beside it, with Free Pascal's CHM
  units (Debian's fp-units-misc) as chmcmd does, with one difference: the context map
  (#IVB and #STRINGS) names each topic as it stands inside the file ("transferencias.html"),
  which is what the Windows help viewer opens for a context number. chmcmd writes there the
  topic's path on the machine that compiled it, which no viewer finds.

  Every error, and a topic of the project that is not in its folder, stops it with
  status 1. }
program compilar_chm;

{$mode objfpc}{$H+}

uses
  {$ifdef unix}cwstring,{$endif} Classes, SysUtils, chmfilewriter, chmwriter, chmsitemap;

type
  TProyecto = class(TChmProject)
  public
    procedure WriteChm(AOutStream: TStream); override;
  end;

var
  Errores: Integer = 0;

procedure Informar(Proyecto: TChmProject; Clase: TChmProjectErrorKind; Mensaje: String;
  Detalle: Integer = 0);
begin
  if Clase = chmerror then
  begin
    Inc(Errores);
    WriteLn(StdErr, 'compilar_chm: error: ', Mensaje);
  end
  else if (Clase = chmwarning) and (Detalle <= 1) then
    WriteLn(StdErr, 'compilar_chm: aviso: ', Mensaje);
end;

{ TChmProject.WriteChm, but for the names in the context map. }
procedure TProyecto.WriteChm(AOutStream: TStream);
var
  Escritor: TChmWriter;
  Contenido: TChmSiteMap;
  Nodo: TChmContextNode;
  I: Integer;
begin
  LoadSitemaps;
  if ScanHtmlContents then
    ScanHtml;
  Contenido := nil;
  Escritor := TChmWriter.Create(AOutStream, False);
  try
    Escritor.OnGetFileData := @GetData;
    Escritor.OnLastFile := @LastFileAdded;
    Escritor.FilesToCompress.AddStrings(Files);
    Escritor.FilesToCompress.AddStrings(OtherFiles);
    Escritor.DefaultPage := DefaultPage;
    Escritor.Title := Title;
    Escritor.DefaultFont := DefaultFont;
    Escritor.FullTextSearch := MakeSearchable;
    Escritor.HasBinaryTOC := MakeBinaryTOC;
    Escritor.HasBinaryIndex := MakeBinaryIndex;
    Escritor.IndexName := IndexFileName;
    Escritor.TocName := TableOfContentsFileName;
    Escritor.ReadmeMessage := ReadmeMessage;
    Escritor.DefaultWindow := DefaultWindow;
    Escritor.LocaleID := LocaleID;
    for I := 0 to Files.Count - 1 do
    begin
      if not FileExists(ProjectDir + Files[I]) then
        Error(chmerror, 'el tema ' + Files[I] + ' no está en ' + ProjectDir);
      Nodo := TChmContextNode(Files.Objects[I]);
      // The name inside the file, with the folders of the project's own list.
      if Assigned(Nodo) and (Nodo.ContextNumber <> 0) then
        Escritor.AddContext(Nodo.ContextNumber, StringReplace(Files[I], '\', '/', [rfReplaceAll]));
    end;
    if Windows.Count > 0 then
      Escritor.Windows := Windows;
    if MergeFiles.Count > 0 then
      Escritor.MergeFiles := MergeFiles;
    if (TableOfContentsFileName <> '') and FileExists(ProjectDir + TableOfContentsFileName) then
    begin
      Contenido := TChmSiteMap.Create(stTOC);
      Contenido.LoadFromFile(ProjectDir + TableOfContentsFileName);
      Escritor.TocSitemap := Contenido;
    end;
    Escritor.Execute;
  finally
    Escritor.Free;
    Contenido.Free;
  end;
end;

var
  Proyecto: TProyecto;
  Salida: TFileStream;
  Ruta: String;
begin
  if ParamCount <> 1 then
  begin
    WriteLn(StdErr, 'uso: compilar_chm PROYECTO.hhp');
    Halt(2);
  end;
  Proyecto := TProyecto.Create;
  try
    Proyecto.OnError := @Informar;
    Proyecto.LoadFromHhp(ParamStr(1), False);
    Ruta := Proyecto.OutputFileName;
    if ExtractFilePath(Ruta) = '' then
      Ruta := Proyecto.ProjectDir + Ruta;
    Salida := TFileStream.Create(Ruta, fmCreate);
    try
      Proyecto.WriteChm(Salida);
    finally
      Salida.Free;
    end;
    Proyecto.ShowUndefinedAnchors;
  finally
    Proyecto.Free;
  end;
  if Errores > 0 then
  begin
    DeleteFile(Ruta);
    Halt(1);
  end;
end.
