#pragma once

#include "appkit/ImageStore.h"

struct SkinImageEntry {
    int id;
    CStringView file;
    CPoint position = {};
};

// A program's pictures in its skin folder. A button has three: name, name_p (pressed) and name_f (focused).
struct SkinTable {
    CStringView folder;
    std::span<const SkinImageEntry> entries;
    std::optional<std::string_view> debugTag; // without one, missing files are not reported

    CString PathOf(const SkinImageEntry& entry) const { return CString(folder) + u'\\' + CString(entry.file); }
};

class CSkinImages : public CImageStore {
public:
    void LoadAll(const SkinTable& table);
};

// What a screen window draws through.
class CBrowserPainter {
public:
    virtual ~CBrowserPainter() = default;

    virtual void Draw(CDC& dc, int id) = 0;
    virtual void DrawAt(CDC& dc, int id, CPoint at) = 0;
    virtual void DrawPart(CDC& dc, int id, const CRect& to, CPoint from) = 0;
    virtual void DrawCell(CDC& dc, int id, int cells, int cell, CPoint at) = 0;
    virtual void SetTransparent(std::optional<COLORREF> key) = 0;

    // The top left part of the picture.
    void DrawSized(CDC& dc, int id, const CRect& to) { DrawPart(dc, id, to, {}); }
};

class CSkinPainter : public CBrowserPainter {
public:
    explicit CSkinPainter(const SkinTable& table) : m_table(table) {}

    void LoadImages() { m_images.LoadAll(m_table); }

    void Draw(CDC& dc, int id) override { m_images.Draw(dc, id); }
    void DrawAt(CDC& dc, int id, CPoint at) override { m_images.DrawAt(dc, id, at); }
    void DrawPart(CDC& dc, int id, const CRect& to, CPoint from) override { m_images.DrawPart(dc, id, to, from); }
    void DrawCell(CDC& dc, int id, int cells, int cell, CPoint at) override
    {
        m_images.DrawCell(dc, id, cells, cell, at);
    }
    void SetTransparent(std::optional<COLORREF> key) override { m_images.SetTransparent(key); }

private:
    SkinTable m_table;
    CSkinImages m_images;
};

// A bitmap to draw into off the screen.
class CMemoryCanvas : public CDC {
public:
    explicit CMemoryCanvas(CSize size) : CDC(CBitmap(size)) {}
};
