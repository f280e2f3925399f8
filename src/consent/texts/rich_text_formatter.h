#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct cmark_node;

namespace duovex::consent {

// Writes Markdown in the markup of the consent texts. A link's id is its address.
class RichTextFormatter {
 public:
  using UrlResolver = std::function<std::string(std::string_view url)>;

  explicit RichTextFormatter(UrlResolver resolve_url = {}) : resolve_url_(std::move(resolve_url)) {}

  std::string Convert(std::string_view markdown);

 private:
  void WriteBlock(cmark_node* node, bool entering);
  void WriteInline(cmark_node* node, bool entering);
  void OpenQuote();
  void CloseQuote();

  UrlResolver resolve_url_;
  std::string output_;
  std::vector<bool> tight_lists_;  // Paragraphs of a tight list get no blank lines.
};

// The converted text without the white space around it.
std::string MarkDownToRichText(std::string_view markdown);

}  // namespace duovex::consent
