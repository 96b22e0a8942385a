<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Untermenü hinzufügen</translation>
    </message>
    <message>
        <source>Add Menu Separator</source>
        <translation>Trennlinie hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move Back</source>
        <translation>Nach vorn verschieben</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Nach hinten verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Go Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Go Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Go Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Go Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Size Indicators</source>
        <translation>Größenlinien</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save Menu as HTML</source>
        <translation>Menü als HTML speichern</translation>
    </message>
    <message>
        <source>Insert into Web Page</source>
        <translation>In Webseite einfügen</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
    <message>
        <source>Save Button as Image</source>
        <translation>Schaltfläche als Bild speichern</translation>
    </message>
    <message>
        <source>Check Website for Errors</source>
        <translation>Website auf Fehler prüfen</translation>
    </message>
    <message>
        <source>User's Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>GalleryCategories</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Pills</source>
        <translation>Pillen</translation>
    </message>
    <message>
        <source>Soft Shadow</source>
        <translation>Weicher Schatten</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Lebhaft</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Farbenfroh</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Do you want to save the changes to current project?</source>
        <comment>strSaveChanges</comment>
        <translation>Möchten Sie die Änderungen am aktuellen Projekt speichern?</translation>
    </message>
    <message>
        <source>Please specify your existing Web page file name.</source>
        <comment>strSelectExistingWebPage</comment>
        <translation>Bitte geben Sie den Dateinamen Ihrer vorhandenen Webseite an.</translation>
    </message>
    <message>
        <source>The specified Web page file does not exist. Please specify an existing file.</source>
        <comment>strNoSuchWebPageFile</comment>
        <translation>Die angegebene Webseitendatei existiert nicht. Bitte geben Sie eine vorhandene Datei an.</translation>
    </message>
    <message>
        <source>Could not read specified Web page file. Please make sure that the file is not in use by other programs.</source>
        <comment>strCouldNotLoadWebPage</comment>
        <translation>Die angegebene Webseitendatei konnte nicht gelesen werden. Bitte stellen Sie sicher, dass die Datei nicht von anderen Programmen verwendet wird.</translation>
    </message>
    <message>
        <source>Please specify a filename for your new Web page file.</source>
        <comment>strSelectNewWebPage</comment>
        <translation>Bitte geben Sie einen Dateinamen für Ihre neue Webseite an.</translation>
    </message>
    <message>
        <source>Please specify the subfolder name where you want to place the menu files.</source>
        <comment>strSpecifySubfolder</comment>
        <translation>Bitte geben Sie den Namen des Unterordners an, in dem die Menüdateien abgelegt werden sollen.</translation>
    </message>
    <message>
        <source>Please do not use special symbols for subfolder name. Use only alphanumeric characters.</source>
        <comment>strInvalidSymbols</comment>
        <translation>Bitte verwenden Sie keine Sonderzeichen im Namen des Unterordners, nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>Please select the destination folder for the menu files.</source>
        <comment>strSelectFileFolder</comment>
        <translation>Bitte wählen Sie den Zielordner für die Menüdateien.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>strUntitled</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>You have chosen to save button images in %s format, but for animation effect to work, the images must be saved in GIF format.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue saving images in %s format anyway?</source>
        <comment>strNoAnimationFormat</comment>
        <translation>Sie haben gewählt, die Schaltflächenbilder im Format %s zu speichern, aber damit Animationseffekte funktionieren, müssen die Bilder im GIF-Format gespeichert werden.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Bilder trotzdem im Format %s speichern?</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <comment>strFinish</comment>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>strNext</comment>
        <translation>&amp;Weiter &gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Unexpected error has occured while exporting Web page and related files.</source>
        <translation>Beim Exportieren der Webseite und der zugehörigen Dateien ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Web Page Files (*.htm *.html *.asp *.php *.shtml *.shtm);;All Files (*)</source>
        <translation>Webseiten (*.htm *.html *.asp *.php *.shtml *.shtm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Adresse selbst:
%1</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Nicht gespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Eine ganze Zahl von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>vrln::app::TAboutDialog</name>
    <message>
        <source>About Voralune</source>
        <translation>Über Voralune</translation>
    </message>
    <message>
        <source>Designer of web navigation menus</source>
        <translation>Gestaltung von Navigationsmenüs für das Web</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>User forum</source>
        <translation>Benutzerforum</translation>
    </message>
</context>
<context>
    <name>vrln::app::TAutoSave</name>
    <message>
        <source>The folder "%1" cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>vrln::app::TBackstage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Zuletzt verwendete Projekte</translation>
    </message>
    <message>
        <source>The projects you open and save are listed here. Open a project, or choose New to start from a template.</source>
        <translation>Hier erscheinen die Projekte, die Sie öffnen und speichern. Öffnen Sie ein Projekt, oder wählen Sie Neu, um mit einer Vorlage zu beginnen.</translation>
    </message>
    <message>
        <source>Select a template to start with. You will be able to customize it further.</source>
        <translation>Wählen Sie eine Vorlage als Ausgangspunkt. Sie können sie anschließend weiter anpassen.</translation>
    </message>
</context>
<context>
    <name>vrln::app::TBoxGrid</name>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Innenabstand:</translation>
    </message>
    <message>
        <source>Click to choose the color or gradient</source>
        <translation>Klicken, um Farbe oder Verlauf zu wählen</translation>
    </message>
    <message>
        <source>Click to choose the border color</source>
        <translation>Klicken, um die Rahmenfarbe zu wählen</translation>
    </message>
</context>
<context>
    <name>vrln::app::TButtonMenuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Vertical (Left)</source>
        <translation>Senkrecht (links)</translation>
    </message>
    <message>
        <source>Vertical (Right)</source>
        <translation>Senkrecht (rechts)</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>This item lies at the deepest submenu level (%1); it cannot open a submenu of its own.</source>
        <translation>Dieses Element liegt auf der tiefsten Untermenüebene (%1); es kann kein eigenes Untermenü öffnen.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save "%1": %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>CSS Template (*.cbc)</source>
        <translation>CSS-Vorlage (*.cbc)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>%1 ended without saving your changes to "%2". The project as it was at %3 has been kept.

Restore it to go on working, or discard it.</source>
        <translation>%1 wurde beendet, ohne Ihre Änderungen an „%2“ zu speichern. Das Projekt mit dem Stand von %3 wurde aufbewahrt.

Stellen Sie es wieder her, um weiterzuarbeiten, oder verwerfen Sie es.</translation>
    </message>
    <message>
        <source>The unsaved work kept in "%1" cannot be restored: %2
The file stays where it is.</source>
        <translation>Die in „%1“ aufbewahrte, nicht gespeicherte Arbeit kann nicht wiederhergestellt werden: %2
Die Datei bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>GIF Image (*.gif)</source>
        <translation>GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpg)</source>
        <translation>JPEG-Bild (*.jpg)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Save Button as Image</source>
        <translation>Schaltfläche als Bild speichern</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Vorlage anwenden</translation>
    </message>
    <message>
        <source>Add New Button</source>
        <translation>Neue Schaltfläche hinzufügen</translation>
    </message>
    <message>
        <source>You have chosen an image-based top menu button.</source>
        <translation>Sie haben eine bildbasierte Schaltfläche für das Hauptmenü gewählt.</translation>
    </message>
    <message>
        <source>Would you like to switch from CSS-based menu to image-based menu?</source>
        <translation>Möchten Sie vom CSS-basierten Menü zu einem bildbasierten Menü wechseln?</translation>
    </message>
    <message>
        <source>If you do not know the difference, just click OK.</source>
        <translation>Wenn Sie den Unterschied nicht kennen, klicken Sie einfach auf OK.</translation>
    </message>
    <message>
        <source>The preview cannot be updated: %1</source>
        <translation>Die Vorschau kann nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
<message>
        <source>Button and Menu Project (*.vrlp)</source>
        <translation>Schaltflächen- und Menüprojekt (*.vrlp)</translation>
    </message>
</context>
<context>
    <name>vrln::app::TButtonPanel</name>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Stick to Text</source>
        <translation>Am Text ausrichten</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Unter der Maus:</translation>
    </message>
    <message>
        <source>Text alignment:</source>
        <translation>Textausrichtung:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
</context>
<context>
    <name>vrln::app::TButtonStatesDialog</name>
    <message>
        <source>Save Button as Image</source>
        <translation>Schaltfläche als Bild speichern</translation>
    </message>
    <message>
        <source>Which button states do you want to save?</source>
        <translation>Welche Zustände der Schaltfläche möchten Sie speichern?</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Mouse &amp;Over</source>
        <translation>Maus dar&amp;über</translation>
    </message>
    <message>
        <source>Pushed &amp;Down</source>
        <translation>&amp;Gedrückt</translation>
    </message>
</context>
<context>
    <name>vrln::app::TButtonStylePanel</name>
    <message>
        <source>Enable  Mouse Over</source>
        <translation>Mouse-over  aktivieren</translation>
    </message>
    <message>
        <source>Enable Pushed Down</source>
        <translation>Gedrückt-Zustand aktivieren</translation>
    </message>
    <message>
        <source>Animation:</source>
        <translation>Animation:</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Unter der Maus:</translation>
    </message>
    <message>
        <source>Pushed:</source>
        <translation>Gedrückt:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Jewel</source>
        <translation>Juwel</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsieren</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Sparkle</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Schrumpfen</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Use My Own Button Images...</source>
        <translation>Eigene Schaltflächenbilder verwenden...</translation>
    </message>
</context>
<context>
    <name>vrln::app::TCSSStylePanel</name>
    <message>
        <source>Menu Box</source>
        <translation>Menüfeld</translation>
    </message>
    <message>
        <source>Normal Button</source>
        <translation>Normale Schaltfläche</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Mouse-over</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Menu Box:</source>
        <translation>Menüfeld:</translation>
    </message>
    <message>
        <source>Normal Button:</source>
        <translation>Normale Schaltfläche:</translation>
    </message>
    <message>
        <source>Mouse Over:</source>
        <translation>Mouse-over:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Template Default</source>
        <translation>Wie in der Vorlage</translation>
    </message>
    <message>
        <source>Shadow Small</source>
        <translation>Schatten klein</translation>
    </message>
    <message>
        <source>Shadow Medium</source>
        <translation>Schatten mittel</translation>
    </message>
    <message>
        <source>Shadow Big</source>
        <translation>Schatten groß</translation>
    </message>
    <message>
        <source>Shadow Direct Small</source>
        <translation>Direkter Schatten klein</translation>
    </message>
    <message>
        <source>Shadow Direct Medium</source>
        <translation>Direkter Schatten mittel</translation>
    </message>
    <message>
        <source>Shadow Direct Big</source>
        <translation>Direkter Schatten groß</translation>
    </message>
    <message>
        <source>Inner Shadow Small</source>
        <translation>Innerer Schatten klein</translation>
    </message>
    <message>
        <source>Inner Shadow Medium</source>
        <translation>Innerer Schatten mittel</translation>
    </message>
    <message>
        <source>Inner Shadow Big</source>
        <translation>Innerer Schatten groß</translation>
    </message>
    <message>
        <source>Outer Glow Small</source>
        <translation>Äußeres Leuchten klein</translation>
    </message>
    <message>
        <source>Outer Glow Medium</source>
        <translation>Äußeres Leuchten mittel</translation>
    </message>
    <message>
        <source>Outer Glow Large</source>
        <translation>Äußeres Leuchten groß</translation>
    </message>
    <message>
        <source>Inner Glow Small</source>
        <translation>Inneres Leuchten klein</translation>
    </message>
    <message>
        <source>Inner Glow Medium</source>
        <translation>Inneres Leuchten mittel</translation>
    </message>
    <message>
        <source>Inner Glow Large</source>
        <translation>Inneres Leuchten groß</translation>
    </message>
    <message>
        <source>Edge Raised</source>
        <translation>Kante erhaben</translation>
    </message>
    <message>
        <source>Edge Lowered</source>
        <translation>Kante vertieft</translation>
    </message>
    <message>
        <source>Bevel Raised</source>
        <translation>Abschrägung erhaben</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Abgesenkt</translation>
    </message>
    <message>
        <source>Dropped Deep</source>
        <translation>Tief abgesenkt</translation>
    </message>
    <message>
        <source>Vista Glow</source>
        <translation>Vista-Leuchten</translation>
    </message>
    <message>
        <source>Golden Glow</source>
        <translation>Goldenes Leuchten</translation>
    </message>
    <message>
        <source>Full width</source>
        <translation>Volle Breite</translation>
    </message>
</context>
<context>
    <name>vrln::app::TCornersPanel</name>
    <message>
        <source>Top Menu Bar Corners</source>
        <translation>Ecken der Menüleiste</translation>
    </message>
    <message>
        <source>Top Menu Button Corners</source>
        <translation>Ecken der Menüschaltflächen</translation>
    </message>
    <message>
        <source>Menu Box Corners</source>
        <translation>Ecken der Untermenüs</translation>
    </message>
    <message>
        <source>Menu Item Corners</source>
        <translation>Ecken der Menüelemente</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Template default</source>
        <translation>Wie in der Vorlage</translation>
    </message>
    <message>
        <source>Square corners</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>Round corners</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Round top corners</source>
        <translation>Oben abgerundet</translation>
    </message>
    <message>
        <source>Round outer corners</source>
        <translation>Außen abgerundet</translation>
    </message>
    <message>
        <source>Fit with menu bar</source>
        <translation>An Menüleiste angepasst</translation>
    </message>
    <message>
        <source>Round all corners</source>
        <translation>Alle Ecken abgerundet</translation>
    </message>
    <message>
        <source>Round bottom corners</source>
        <translation>Unten abgerundet</translation>
    </message>
    <message>
        <source>Round all but top-left</source>
        <translation>Alle außer oben links abgerundet</translation>
    </message>
    <message>
        <source>Fit with menu box</source>
        <translation>An Untermenü angepasst</translation>
    </message>
</context>
<context>
    <name>vrln::app::TGalleryPanel</name>
    <message>
        <source>Complete Templates (CSS)</source>
        <translation>Vorlagen (CSS)</translation>
    </message>
    <message>
        <source>Menu Templates</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Button Templates</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Double click or right click a template to apply it for the selected button(s)</source>
        <translation>Doppelklicken oder rechtsklicken Sie auf eine Vorlage, um sie auf die ausgewählten Schaltflächen anzuwenden</translation>
    </message>
    <message>
        <source>Categories of %1</source>
        <translation>Kategorien von %1</translation>
    </message>
</context>
<context>
    <name>vrln::app::THamburgerPanel</name>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Automatisch:</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatisch anpassen</translation>
    </message>
    <message>
        <source>Screen width &lt; 500px</source>
        <translation>Bildschirmbreite &lt; 500px</translation>
    </message>
    <message>
        <source>Screen width &lt; 600px</source>
        <translation>Bildschirmbreite &lt; 600px</translation>
    </message>
    <message>
        <source>Screen width &lt; 700px</source>
        <translation>Bildschirmbreite &lt; 700px</translation>
    </message>
    <message>
        <source>Screen width &lt; 800px</source>
        <translation>Bildschirmbreite &lt; 800px</translation>
    </message>
    <message>
        <source>Open menu below the hamburger button</source>
        <translation>Menü unter der Hamburger-Schaltfläche öffnen</translation>
    </message>
    <message>
        <source>Screen width</source>
        <translation>Bildschirmbreite</translation>
    </message>
</context>
<context>
    <name>vrln::app::TIconFileBox</name>
    <message>
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.gif *.jpg *.jpeg *.bmp *.ico)</source>
        <translation>Bilder (*.png *.gif *.jpg *.jpeg *.bmp *.ico)</translation>
    </message>
    <message>
        <source>Cannot read the picture "%1": %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Bild entfernen</translation>
    </message>
</context>
<context>
    <name>vrln::app::TInsertWizard</name>
    <message>
        <source>Insert into Web Page</source>
        <translation>In Webseite einfügen</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Where would you like to place your menu?</source>
        <translation>Wo soll Ihr Menü stehen?</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Get the required files</source>
        <translation>Die benötigten Dateien erzeugen</translation>
    </message>
    <message>
        <source>Copy the HTML code</source>
        <translation>Den HTML-Code kopieren</translation>
    </message>
    <message>
        <source>Insert menu in my web page code</source>
        <translation>Das Menü in den Code meiner Webseite einfügen</translation>
    </message>
    <message>
        <source>Just generate HTML code and necessary files </source>
        <translation>Nur den HTML-Code und die nötigen Dateien erzeugen </translation>
    </message>
    <message>
        <source>Select your web page file:</source>
        <translation>Wählen Sie Ihre Webseitendatei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>The menu is inserted where you choose in the next step. The page's previous version is kept beside it with the extra extension .bak.</source>
        <translation>Das Menü wird an der Stelle eingefügt, die Sie im nächsten Schritt wählen. Die bisherige Fassung der Seite bleibt daneben mit der zusätzlichen Endung .bak erhalten.</translation>
    </message>
    <message>
        <source>Writes the menu's script, style sheet and images to a folder and shows the code to paste into your page by hand.</source>
        <translation>Schreibt Skript, Stylesheet und Bilder des Menüs in einen Ordner und zeigt den Code, den Sie selbst in Ihre Seite einfügen.</translation>
    </message>
    <message>
        <source>Select your web page file</source>
        <translation>Wählen Sie Ihre Webseitendatei</translation>
    </message>
    <message>
        <source>Click in the code where the menu should go. Usually that is right after the &lt;body&gt; tag or inside the element that holds your page's navigation.</source>
        <translation>Klicken Sie im Code an die Stelle, an der das Menü stehen soll. Meist ist das direkt nach dem &lt;body&gt;-Tag oder im Element, das die Navigation Ihrer Seite enthält.</translation>
    </message>
    <message>
        <source>Auto Insert at the Beginning</source>
        <translation>Automatisch am Anfang einfügen</translation>
    </message>
    <message>
        <source>Show preview in the next step</source>
        <translation>Im nächsten Schritt eine Vorschau zeigen</translation>
    </message>
    <message>
        <source>This is your page with the menu. Nothing has been changed yet: the page is replaced when you click Finish.</source>
        <translation>So sieht Ihre Seite mit dem Menü aus. Noch ist nichts geändert: Die Seite wird ersetzt, wenn Sie auf Fertigstellen klicken.</translation>
    </message>
    <message>
        <source>Preview in Web Browser</source>
        <translation>Vorschau im Webbrowser</translation>
    </message>
    <message>
        <source>Click Finish to put the menu into your page. The previous version of the page is kept beside it with the extra extension .bak.

When you publish the page, upload the script, the style sheet and the images written beside it as well: the menu needs all of them.</source>
        <translation>Klicken Sie auf Fertigstellen, um das Menü in Ihre Seite einzufügen. Die bisherige Fassung der Seite bleibt daneben mit der zusätzlichen Endung .bak erhalten.

Laden Sie beim Veröffentlichen auch das Skript, das Stylesheet und die Bilder hoch, die daneben geschrieben wurden: Das Menü braucht sie alle.</translation>
    </message>
    <message>
        <source>I would like to save the menu project file now</source>
        <translation>Ich möchte die Projektdatei des Menüs jetzt speichern</translation>
    </message>
    <message>
        <source>Select folder for the files:</source>
        <translation>Wählen Sie den Ordner für die Dateien:</translation>
    </message>
    <message>
        <source>I will copy the files in the same directory where my web page is</source>
        <translation>Ich kopiere die Dateien in denselben Ordner wie meine Webseite</translation>
    </message>
    <message>
        <source>I will put the files in a (sub)directory relative to my web page file:</source>
        <translation>Ich lege die Dateien in einen (Unter-)Ordner relativ zu meiner Webseite:</translation>
    </message>
    <message>
        <source>(&amp;Sub)directory name:</source>
        <translation>Name des (&amp;Unter-)Ordners:</translation>
    </message>
    <message>
        <source>Use leading slash to specify absolute path (e.g. &lt;i&gt;/menu&lt;/i&gt;)</source>
        <translation>Ein Schrägstrich am Anfang gibt einen absoluten Pfad an (z. B. &lt;i&gt;/menu&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Select folder for the files</source>
        <translation>Ordner für die Dateien wählen</translation>
    </message>
    <message>
        <source>Paste this code into your page where the menu should appear. The files it refers to have been written to the folder you chose.</source>
        <translation>Fügen Sie diesen Code dort in Ihre Seite ein, wo das Menü erscheinen soll. Die Dateien, auf die er verweist, wurden in den gewählten Ordner geschrieben.</translation>
    </message>
    <message>
        <source>Copy the HTML</source>
        <translation>HTML kopieren</translation>
    </message>
    <message>
        <source>The subfolder must be a folder below the folder for the files: a leading slash only makes the addresses start at the root of your site.</source>
        <translation>Der Unterordner muss unterhalb des Ordners für die Dateien liegen: Ein Schrägstrich am Anfang lässt nur die Adressen an der Wurzel Ihrer Website beginnen.</translation>
    </message>
    <message>
        <source>Your page was not changed.</source>
        <translation>Ihre Seite wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Unexpected error has occured while exporting Web page and related files.</source>
        <translation>Beim Exportieren der Webseite und der zugehörigen Dateien ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>vrln::app::TItemPanel</name>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
</context>
<context>
    <name>vrln::app::TLinkFields</name>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
</context>
<context>
    <name>vrln::app::TMenuStylePanel</name>
    <message>
        <source>Menu Box</source>
        <translation>Menüfeld</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Mouse-over</translation>
    </message>
    <message>
        <source>Border widths, paddings, fonts and separators are on the "Style" page.</source>
        <translation>Rahmenbreiten, Innenabstände, Schriften und Trennlinien stehen auf der Seite „Stil“.</translation>
    </message>
</context>
<context>
    <name>vrln::app::TMiscPanel</name>
    <message>
        <source>Spacing between buttons:</source>
        <translation>Abstand zwischen Schaltflächen:</translation>
    </message>
    <message>
        <source>Menu shadow:</source>
        <translation>Menüschatten:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Template Default</source>
        <translation>Wie in der Vorlage</translation>
    </message>
    <message>
        <source>Shadow Small</source>
        <translation>Schatten klein</translation>
    </message>
    <message>
        <source>Shadow Medium</source>
        <translation>Schatten mittel</translation>
    </message>
    <message>
        <source>Shadow Big</source>
        <translation>Schatten groß</translation>
    </message>
    <message>
        <source>Shadow Direct Small</source>
        <translation>Direkter Schatten klein</translation>
    </message>
    <message>
        <source>Shadow Direct Medium</source>
        <translation>Direkter Schatten mittel</translation>
    </message>
    <message>
        <source>Shadow Direct Big</source>
        <translation>Direkter Schatten groß</translation>
    </message>
    <message>
        <source>Popup effect:</source>
        <translation>Aufklappeffekt:</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade from corner</source>
        <translation>Aus der Ecke einblenden</translation>
    </message>
    <message>
        <source>Fade from top</source>
        <translation>Von oben einblenden</translation>
    </message>
    <message>
        <source>Fade from side</source>
        <translation>Von der Seite einblenden</translation>
    </message>
    <message>
        <source>Grow from corner</source>
        <translation>Aus der Ecke aufziehen</translation>
    </message>
    <message>
        <source>Grow from top</source>
        <translation>Von oben aufziehen</translation>
    </message>
    <message>
        <source>Grow from side</source>
        <translation>Von der Seite aufziehen</translation>
    </message>
    <message>
        <source>Menu transparency:</source>
        <translation>Menütransparenz:</translation>
    </message>
    <message>
        <source>Fade on mouse-over</source>
        <translation>Unter der Maus überblenden</translation>
    </message>
    <message>
        <source>Button arrows</source>
        <translation>Pfeile an Schaltflächen</translation>
    </message>
    <message>
        <source>Submenu arrows</source>
        <translation>Pfeile in Untermenüs</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Unique menu ID:</source>
        <translation>Eindeutige Menü-ID:</translation>
    </message>
</context>
<context>
    <name>vrln::app::TOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Interface &amp;Language:</source>
        <translation>&amp;Sprache der Oberfläche:</translation>
    </message>
</context>
<context>
    <name>vrln::app::TPropertyPanel</name>
    <message>
        <source>Top Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Submenu</source>
        <translation>Untermenü</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Style</source>
        <translation>Schaltflächenstil</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Stil</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weiteres</translation>
    </message>
    <message>
        <source>Submenu Item</source>
        <translation>Untermenüelement</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Menu Style</source>
        <translation>Menüstil</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hamburger</translation>
    </message>
</context>
<context>
    <name>vrln::app::TSaveHtmlWizard</name>
    <message>
        <source>Save as HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>This wizard creates a new web page that holds your menu and nothing else. You can open it in any web page editor and add your own content around the menu.</source>
        <translation>Dieser Assistent legt eine neue Webseite an, die nur Ihr Menü enthält. Sie können sie in jedem Webseiten-Editor öffnen und Ihre eigenen Inhalte um das Menü herum ergänzen.</translation>
    </message>
    <message>
        <source>To put the menu into a page you already have, use &lt;a href="insert"&gt;Insert into Web Page&lt;/a&gt; instead.</source>
        <translation>Um das Menü in eine vorhandene Seite einzufügen, verwenden Sie stattdessen &lt;a href="insert"&gt;In Webseite einfügen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select a filename for your new Web page file:</source>
        <translation>Wählen Sie einen Dateinamen für Ihre neue Webseite:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Place image files in the same directory where the web page is</source>
        <translation>Bilddateien in denselben Ordner wie die Webseite legen</translation>
    </message>
    <message>
        <source>Place image files in a separate subdirectory relative to the web page file</source>
        <translation>Bilddateien in einen eigenen Unterordner relativ zur Webseite legen</translation>
    </message>
    <message>
        <source>&amp;Directory name:</source>
        <translation>&amp;Ordnername:</translation>
    </message>
    <message>
        <source>Save menu as an HTML Web page file</source>
        <translation>Menü als HTML-Webseite speichern</translation>
    </message>
    <message>
        <source>Your menu is ready to be saved.

When you publish the page, upload the script, the style sheet and the images written with it as well: the menu needs all of them.</source>
        <translation>Ihr Menü kann gespeichert werden.

Laden Sie beim Veröffentlichen auch das Skript, das Stylesheet und die Bilder hoch, die mit der Seite geschrieben werden: Das Menü braucht sie alle.</translation>
    </message>
    <message>
        <source>I would like to save the menu project file now</source>
        <translation>Ich möchte die Projektdatei des Menüs jetzt speichern</translation>
    </message>
    <message>
        <source>Preview in Web browser after closing this wizard</source>
        <translation>Nach dem Schließen des Assistenten im Webbrowser anzeigen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The folder "%1" does not exist. Do you want to create it?</source>
        <translation>Der Ordner „%1“ existiert nicht. Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be created. Check that you may write there, or choose another folder for your new Web page file.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden. Prüfen Sie, ob Sie dort schreiben dürfen, oder wählen Sie einen anderen Ordner für Ihre neue Webseite.</translation>
    </message>
</context>
<context>
    <name>vrln::app::TSubmenuStylePanel</name>
    <message>
        <source>Menu Box</source>
        <translation>Menüfeld</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Spacing between menu items:</source>
        <translation>Abstand zwischen Menüelementen:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Unter der Maus:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennlinie:</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Schatten:</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Click to choose the color (crossed out: automatic)</source>
        <translation>Klicken, um die Farbe zu wählen (durchgestrichen: automatisch)</translation>
    </message>
</context>
<context>
    <name>vrln::app::TSupportFilesChoice</name>
    <message>
        <source>&amp;Text encoding:</source>
        <translation>&amp;Zeichenkodierung:</translation>
    </message>
</context>
<context>
    <name>vrln::app::TVoraluneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>vrln::app::TWizardDialog</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmClipartBrowser</name>
    <message>
        <source>Picture Browser</source>
        <translation>Bildbrowser</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Designed by:</source>
        <translation>Gestaltet von:</translation>
    </message>
    <message>
        <source>Open From File</source>
        <translation>Aus Datei öffnen</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.ico *.gif *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Bilder (*.png *.ico *.gif *.jpg *.jpeg *.bmp);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmColorAdjust</name>
    <message>
        <source>Adjust Color</source>
        <translation>Farbe anpassen</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>You may want to adjust brightness and saturation to fit your design.</source>
        <translation>Passen Sie gegebenenfalls Helligkeit und Sättigung an Ihr Design an.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmColorPickerEx</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Neu:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Eine Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>&amp;H:</source>
        <translation>&amp;H:</translation>
    </message>
    <message>
        <source>&amp;S:</source>
        <translation>&amp;S:</translation>
    </message>
    <message>
        <source>&amp;L:</source>
        <translation>&amp;L:</translation>
    </message>
    <message>
        <source>&amp;R:</source>
        <translation>&amp;R:</translation>
    </message>
    <message>
        <source>&amp;G:</source>
        <translation>&amp;G:</translation>
    </message>
    <message>
        <source>&amp;B:</source>
        <translation>&amp;B:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmColorPickerScreen</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbauswahl</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmColorSelector</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Select Color...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <source>Project Colors:</source>
        <translation>Farben im Projekt:</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Start Color ...</source>
        <translation>Anfangsfarbe ...</translation>
    </message>
    <message>
        <source>End Color ...</source>
        <translation>Endfarbe ...</translation>
    </message>
    <message>
        <source>Project Gradients:</source>
        <translation>Farbverläufe im Projekt:</translation>
    </message>
    <message>
        <source>Advanced Gradient</source>
        <translation>Erweiterter Farbverlauf</translation>
    </message>
    <message>
        <source>Mid Color 1 ...</source>
        <translation>Mittlere Farbe 1 ...</translation>
    </message>
    <message>
        <source>Mid Color 2 ...</source>
        <translation>Mittlere Farbe 2 ...</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmCustomButton</name>
    <message>
        <source>Custom Button Images</source>
        <translation>Eigene Schaltflächenbilder</translation>
    </message>
    <message>
        <source>Please select image files for button states you want to change.</source>
        <translation>Bitte wählen Sie Bilddateien für die Schaltflächenzustände, die Sie ändern möchten.</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Unter der Maus:</translation>
    </message>
    <message>
        <source>Pushed:</source>
        <translation>Gedrückt:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.gif *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.gif *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>To achieve good quality, button images for all mouse states should be the same size.</source>
        <translation>Für eine gute Qualität sollten die Schaltflächenbilder aller Mauszustände gleich groß sein.</translation>
    </message>
    <message>
        <source>Cannot read the picture "%1": %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>vrln::app::TfmIconPicker</name>
    <message>
        <source>Icon Picker</source>
        <translation>Symbolauswahl</translation>
    </message>
    <message>
        <source>Choose one of the pictures in the icon file:</source>
        <translation>Wählen Sie eines der Bilder der Symboldatei:</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 Bit pro Pixel</translation>
    </message>
</context>
</TS>
