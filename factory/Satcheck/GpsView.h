#pragma once

#include "factory/Satcheck/FixStatus.h"
#include "platform/controls/FormView.h"

namespace satcheck {

// What the screen shows of the receiver: status line, values, the two charts and the list of its sentences.
class CGpsView : public CFormView {
protected:
    void InitScreen();
    void OnEraseBkgnd(CDC& dc) override;

    void SetStatus(const Bilingual& text);
    void UpdateValues(const SatelliteData& data);
    void ShowFix(bool fix);
    void ShowFirmware(std::string_view text);
    void ShowSnrChart(CBitmap chart);
    void ShowSkyView(CBitmap sky);

    bool IsSkyViewShown() const { return m_bSkyView; }
    void ToggleSkyView();

    void AppendSentence(std::string_view line);
    void ToggleSentenceList();
    void OnSentenceListKey(UINT key);

private:
    void AddField(UINT id, const CRect& rect, const CFont& font, UINT format);
    void PlaceValues();
    void DrawFieldEdges(CDC& dc) const;

    bool m_bKorean = false;
    bool m_bSkyView = false;
    int m_nListLeft = 0;
    CString m_strFirmware;
    CBitmap m_snrChart;
    CBitmap m_skyView;
};

}
