// Interface languages: English is built in; every other language is a compiled translation
// "voralune_<code>.qm" in the lang folder beside the program. Switching installs the translation
// at once, so every open window receives a language-change event and re-labels itself.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <filesystem>
#include <memory>

namespace vrln::app {

class TLanguages : public QObject {
    Q_OBJECT
  public:
    explicit TLanguages(std::filesystem::path LangFolder);
    ~TLanguages() override;

    // "English" followed by the English names of the languages found in the folder ("German").
    QStringList Available() const;
    // The name of a language in its own words, for lists ("Deutsch").
    static QString NativeName(const QString& Name);
    // The language in force.
    const QString& Current() const { return FCurrent; }
    // Switches to the named language; "English" removes every translation. A language without a
    // readable translation leaves the one in force and answers false.
    bool SwitchTo(const QString& Name);

  signals:
    void LanguageChanged();

  private:
    std::filesystem::path FLangFolder;
    QString FCurrent = "English";
    std::unique_ptr<QTranslator> FTranslator, FQtTranslator;

    QString FileOf(const QString& Name) const;
};

} // namespace vrln::app
