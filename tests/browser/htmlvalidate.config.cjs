// html-validate settings for exported menu pages: the recommended rules, with these changes for
// the reasons given.
module.exports = {
  extends: ['html-validate:recommended'],
  elements: [
    'html5',
    // A right-aligned menu's page carries a small style block after the menu that floats the
    // menu to the right in the exported page only (the designer's own page does not copy it);
    // browsers apply a style element wherever it stands.
    { style: { flow: true } },
  ],
  rules: {
    // Void elements are written in the XHTML-compatible form ("<meta … />", "<img … />") that the
    // pages have always used and that HTML parses alike.
    'void-style': 'off',
    // Button widths and picture-button backgrounds are per-button inline styles by design.
    'no-inline-style': 'off',
    // The script tag keeps type="text/javascript" for the very old browsers the menu still serves.
    'script-type': 'off',
  },
};
