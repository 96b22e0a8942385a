// Colours HTML in a code view: tags and their names, attribute names and values, comments, entities.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace vrln::app {

class THtmlHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    explicit THtmlHighlighter(QTextDocument* Document);

  protected:
    void highlightBlock(const QString& Text) override;

  private:
    QTextCharFormat FTag, FAttribute, FValue, FComment, FEntity;
};

} // namespace vrln::app
