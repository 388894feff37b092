#pragma once

#include "engine/core/Value.h"

#include <string>
#include <vector>

struct NewsItem {
    int id = 0;
    std::string title;
    std::string category;
    std::string content;
    std::string postDate;
    std::string image;
};

/// The articles of the news popup and the lines of the home hub's ticker.
class NewsManager {
public:
    void loadMaster(const eng::Value& master);
    void loadTicker(const eng::Value& rows);
    void setNews(const eng::Value& rows);

    std::vector<NewsItem> getNewsItems() const { return articles_; }
    const std::vector<std::string>& getTickers() const { return tickers_; }

    /// The home hub sets it after opening the popup, which so shows once for each load of the master data.
    bool newsShown = false;

private:
    std::vector<NewsItem> articles_;
    std::vector<std::string> tickers_;
};

NewsManager& newsManager();
