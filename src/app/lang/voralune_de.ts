<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
<context>
    <name>vrln::app::TButtonMenuMain</name>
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
    <message>
        <source>Save Button as Image</source>
        <translation>Schaltfläche als Bild speichern</translation>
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
        <source>Check Website for Errors</source>
        <translation>Website auf Fehler prüfen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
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
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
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
        <source>CSS Template (*.cbc)</source>
        <translation>CSS-Vorlage (*.cbc)</translation>
    </message>
<message>
        <source>Button and Menu Project (*.vrlp)</source>
        <translation>Schaltflächen- und Menüprojekt (*.vrlp)</translation>
    </message>
</context>
<context>
    <name>vrln::app::TGalleryPanel</name>
    <message>
        <source>Complete Templates (CSS)</source>
        <translation>Komplette Vorlagen (CSS)</translation>
    </message>
    <message>
        <source>Menu Templates</source>
        <translation>Menüvorlagen</translation>
    </message>
    <message>
        <source>Button Templates</source>
        <translation>Schaltflächenvorlagen</translation>
    </message>
    <message>
        <source>Double click or right click a template to apply it for the selected button(s)</source>
        <translation>Doppelklicken oder rechtsklicken Sie auf eine Vorlage, um sie auf die ausgewählten Schaltflächen anzuwenden</translation>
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
    <name>vrln::app::TVoraluneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
