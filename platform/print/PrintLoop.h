// The pages of a print job or a preview, drawn by the view: for each page the
// view prepares the DC and prints the page. Without a page count the job is
// page 1 alone.
#pragma once

#include <functional>

class CView;
class CDC;
struct CPrintInfo;

namespace platform::print {

// `startNextPage` begins a further page on the device; false ends the job.
void PrintPages(CView& view, CDC& dc, CPrintInfo& info, const std::function<bool()>& startNextPage);

}  // namespace platform::print
