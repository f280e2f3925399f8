/*
 * Parses Markdown with cmark and walks the tree once, appending rich text tags to a buffer as
 * nodes are entered and left. Convert drives the walk and hands each node to WriteBlock or
 * WriteInline. The buffer and a stack of list tightness are shared by all the writers, so whatever
 * is pushed on entering a node must be popped on leaving it.
 */
#include "consent/texts/rich_text_formatter.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <cmark.h>
#include <fmt/format.h>

#include "support/text.h"

namespace duovex::consent {
namespace {

// cmark numbers its block types before its inline types, so one comparison tells them apart.
bool IsBlock(cmark_node* node) { return cmark_node_get_type(node) <= CMARK_NODE_LAST_BLOCK; }

[[noreturn]] void ThrowUnsupported(cmark_node* node) {
  throw std::runtime_error(fmt::format("{} type {} is not supported.",
                                       IsBlock(node) ? "Block" : "Inline",
                                       cmark_node_get_type_string(node)));
}

}  // namespace

std::string RichTextFormatter::Convert(std::string_view markdown) {
  // The last call moved the buffer away or may have thrown halfway, so both members start afresh
  // and one formatter can convert many texts.
  output_.clear();
  // The bottom entry stands for the text outside lists and keeps back() valid there.
  tight_lists_ = {false};

  const std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(
      cmark_parse_document(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT), cmark_node_free);
  // Declared after the document, so the iterator is freed before the tree it walks.
  const std::unique_ptr<cmark_iter, decltype(&cmark_iter_free)> walk(cmark_iter_new(document.get()),
                                                                     cmark_iter_free);
  // Nodes that cannot have children are entered and never left.
  for (cmark_event_type event; (event = cmark_iter_next(walk.get())) != CMARK_EVENT_DONE;) {
    cmark_node* node = cmark_iter_get_node(walk.get());
    if (IsBlock(node)) {
      WriteBlock(node, event == CMARK_EVENT_ENTER);
    } else {
      WriteInline(node, event == CMARK_EVENT_ENTER);
    }
  }
  return std::move(output_);
}

void RichTextFormatter::WriteBlock(cmark_node* node, bool entering) {
  switch (cmark_node_get_type(node)) {
    case CMARK_NODE_DOCUMENT:
    case CMARK_NODE_THEMATIC_BREAK:
      break;
    case CMARK_NODE_LIST:
      output_ += '\n';
      // A stack, because a loose list may lie within a tight one; leaving the inner list brings
      // back the outer setting.
      entering ? tight_lists_.push_back(cmark_node_get_list_tight(node)) : tight_lists_.pop_back();
      break;
    case CMARK_NODE_ITEM:
      output_ += entering ? "<indent=15%>" : "</indent>\n";
      break;
    case CMARK_NODE_HTML_BLOCK:
      output_ += cmark_node_get_literal(node);
      break;
    case CMARK_NODE_PARAGRAPH:
      // Runs on entering and on leaving, so a paragraph outside a tight list gets a line break on
      // both sides.
      if (!tight_lists_.back()) output_ += '\n';
      break;
    case CMARK_NODE_HEADING:
      // A second-level heading "Terms" becomes "\n<size=+2>Terms</size>\n", so a deeper level adds
      // more to the size.
      output_ +=
          entering ? fmt::format("\n<size=+{}>", cmark_node_get_heading_level(node)) : "</size>\n";
      break;
    case CMARK_NODE_BLOCK_QUOTE:
      entering ? OpenQuote() : CloseQuote();
      break;
    case CMARK_NODE_CODE_BLOCK:
      OpenQuote();
      CloseQuote();
      break;
    default:
      ThrowUnsupported(node);
  }
}

void RichTextFormatter::WriteInline(cmark_node* node, bool entering) {
  switch (cmark_node_get_type(node)) {
    case CMARK_NODE_TEXT:
    case CMARK_NODE_HTML_INLINE:
      output_ += cmark_node_get_literal(node);
      break;
    case CMARK_NODE_SOFTBREAK:
    case CMARK_NODE_LINEBREAK:
      output_ += '\n';
      break;
    case CMARK_NODE_CODE:
      // Inline code has no leaving event, so the quote is opened and closed in one step.
      OpenQuote();
      output_ += cmark_node_get_literal(node);
      CloseQuote();
      break;
    case CMARK_NODE_STRONG:
      output_ += entering ? "<b>" : "</b>";
      break;
    case CMARK_NODE_LINK:
      if (entering) {
        const std::string url = cmark_node_get_url(node);
        // Without a resolver the address itself becomes the id. The closing tags below must mirror
        // this order.
        output_ +=
            fmt::format("<color=#1078FC><b><link=\"{}\">", resolve_url_ ? resolve_url_(url) : url);
      } else {
        output_ += "</link></b></color>";
      }
      break;
    // These add no tags, but the walk still visits their children, so emphasised words and an
    // image's description come out as plain text.
    case CMARK_NODE_EMPH:
    case CMARK_NODE_IMAGE:
      break;
    default:
      ThrowUnsupported(node);
  }
}

void RichTextFormatter::OpenQuote() {
  output_ += "\n<margin=5em><mark=#cecece><color=#000000>";
  // A quote inside a tight list gets normal paragraph breaks until CloseQuote pops this entry.
  tight_lists_.push_back(false);
}

void RichTextFormatter::CloseQuote() {
  tight_lists_.pop_back();
  output_ += "</color></mark></margin>\n\n";
}

std::string MarkDownToRichText(std::string_view markdown) {
  // All in one expression, so the temporary from Convert still exists while the trimmed text is
  // copied.
  return std::string(support::Trim(RichTextFormatter().Convert(markdown)));
}

}  // namespace duovex::consent
